# Compiles the content tables under data/ into the program as string views, so the game
# needs no data files beside it and a table change is a rebuild, not an install step.
function(vq_embed_files output files)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${output} "-DFILES=${files}" -P ${CMAKE_SOURCE_DIR}/cmake/EmbedRun.cmake
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/EmbedRun.cmake
    COMMENT "Embedding content tables"
    VERBATIM)
endfunction()
