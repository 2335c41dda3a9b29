# Picture clues, drawn from the installed emoji font: one set that the server hands out with its
# boards and one that is packaged with the game.

find_file(TESSARY_EMOJI_FONT NotoColorEmoji.ttf PATHS /usr/share/fonts/truetype/noto REQUIRED)

block()
  set(list ${PROJECT_SOURCE_DIR}/lexicons/pictures.txt)
  set(served generated/content/boards/pictures)
  add_custom_command(
    OUTPUT picture_clues.stamp
    COMMAND tessary-boards pictures ${list} ${TESSARY_EMOJI_FONT} ${served}
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${served} generated/assets/Sprites
    COMMAND ${CMAKE_COMMAND} -E touch picture_clues.stamp
    DEPENDS tessary-boards ${list} ${TESSARY_EMOJI_FONT}
    COMMENT "Drawing the picture clues")
endblock()

add_custom_target(picture_clues DEPENDS picture_clues.stamp)
add_dependencies(generated_files picture_clues)
if(TARGET tools_boards_tests)
  add_dependencies(tools_boards_tests picture_clues)
endif()
