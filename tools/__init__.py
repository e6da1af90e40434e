"""The game's build tools, in folders by what they make: art/ (the art
generators and the baker), layouts/ (the symbol libraries of the screens),
sound/ (the synthesiser and the loudness measure) and checks/ (the layer rule,
the automation-protocol players, the fault list and the build's validator).
The commands of the README (build.sh, test.sh, ...) and the few helpers of
the commands themselves (run.py, manpage.py, web_files.py, web_serve.py)
stay here. A script is named after what it makes within its folder
(art/map.py draws the map, layouts/map.py writes its layout). Run each from
the source root as a module, e.g. `python3 -m tools.art.bake --build build`."""
