"""The layout generators: the symbol libraries (timelines) of the screens and figures."""
