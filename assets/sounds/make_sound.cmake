# Makes one clip from its recipe: cmake -DSOX=sox -DRECIPE=NAME.recipe -DOUTPUT=NAME.wav -P this.
# The recipe file holds where the recipe comes from ("file:line") and, on the next line, its sox
# effects. sox runs in repeatable mode, so that noise and plucked notes come out the same on
# every build.
file(STRINGS ${RECIPE} recipe)
list(GET recipe 0 origin)
list(GET recipe 1 effects)
get_filename_component(name ${OUTPUT} NAME_WE)
separate_arguments(arguments UNIX_COMMAND "${effects}")

# A failed or interrupted run must not leave a clip that looks finished.
set(partial ${OUTPUT}.partial)
execute_process(
  COMMAND ${SOX} -R -n -r 44100 -c 1 -b 16 -t wav ${partial} ${arguments}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE messages)
string(STRIP "${output}${messages}" messages)
if(NOT result EQUAL 0)
  file(REMOVE ${partial})
  message(FATAL_ERROR "sound recipe '${name}' (${origin}) was rejected by sox:\n"
                      "  ${messages}\n  effects: ${effects}")
endif()
if(NOT messages STREQUAL "")
  message(WARNING "sound recipe '${name}' (${origin}): ${messages}")
endif()
file(RENAME ${partial} ${OUTPUT})
