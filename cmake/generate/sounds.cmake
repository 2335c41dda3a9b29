# The game's effects and music, synthesised into generated/assets/sounds/.

set(script ${PROJECT_SOURCE_DIR}/scripts/make_sounds.py)
add_custom_command(
  OUTPUT sounds.stamp
  COMMAND python3 ${script} ${PROJECT_BINARY_DIR}/generated/assets/sounds
  COMMAND ${CMAKE_COMMAND} -E touch sounds.stamp
  DEPENDS ${script}
  COMMENT "Synthesising the sounds")
add_custom_target(sounds DEPENDS sounds.stamp)
add_dependencies(generated_files sounds)

# The tests of this room and of all above it load assets that name sounds.
add_dependencies(device_support sounds)
