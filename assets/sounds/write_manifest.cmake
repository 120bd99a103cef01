# Lists the clips with their lengths as sox measures them:
#   cmake -DSOX=sox -DDIR=dir -DNAMES=a,b,c -DOUTPUT=manifest.txt -P this
# The format is read by engine::ParseSoundManifest (platform/audio/sound_manifest.h).
string(REPLACE "," ";" names "${NAMES}")
set(text "# name file seconds: the game's sounds, made from assets/sounds/*.sounds\n")
foreach(name IN LISTS names)
  execute_process(
    COMMAND ${SOX} --i -D ${DIR}/${name}.wav
    RESULT_VARIABLE result
    OUTPUT_VARIABLE seconds
    ERROR_VARIABLE error
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cannot measure the sound ${DIR}/${name}.wav: ${error}")
  endif()
  string(APPEND text "${name} ${name}.wav ${seconds}\n")
endforeach()
file(WRITE ${OUTPUT}.partial "${text}")
file(RENAME ${OUTPUT}.partial ${OUTPUT})
