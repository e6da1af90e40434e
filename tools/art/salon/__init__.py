"""The salon furniture, decor, walls and floors, drawn as SVG."""
