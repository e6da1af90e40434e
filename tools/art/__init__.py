"""The art generators and the baker: every drawing of the game, as SVG, baked to PNG."""
