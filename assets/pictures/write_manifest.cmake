# Writes OUTPUT: one line "name width height" for each PNG in PICTURES, the size read from the
# PNG's header (the IHDR chunk right after the signature holds width and height, big-endian).
set(lines "# name width height (design pixels); written by the build\n")
foreach(png ${PICTURES})
  get_filename_component(name ${png} NAME_WE)
  file(READ ${png} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${header} 0 8 width_hex)
  string(SUBSTRING ${header} 8 8 height_hex)
  math(EXPR width "0x${width_hex}")
  math(EXPR height "0x${height_hex}")
  string(APPEND lines "${name} ${width} ${height}\n")
endforeach()
file(WRITE ${OUTPUT} "${lines}")
