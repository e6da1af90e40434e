# The game's fonts, copied from the Debian font packages into the asset folder:
# the game opens the system's files where they are (the Debian package ships
# no copy and depends on the font packages) and these copies elsewhere, never
# through the system's fontconfig.
set(SALON_FONT_SOURCES
  /usr/share/fonts/truetype/crosextra/Carlito-Regular.ttf
  /usr/share/fonts/truetype/crosextra/Carlito-Bold.ttf
  /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf
  /usr/share/fonts/truetype/quicksand/Quicksand-Medium.ttf)
salon_copy_assets(salon_fonts fonts font ${SALON_FONT_SOURCES})
add_dependencies(salon_assets salon_fonts)
