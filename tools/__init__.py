"""The game's build tools: art and layout generators, the baker, the sound
synthesiser and the automation players. Run each from the source root as a
module, e.g. `python3 -m tools.bake --build build`."""
