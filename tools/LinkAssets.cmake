# Lays out the asset folder that the program and the tests read: a link to each entry of the source assets, beside
# what the build generates (the sounds). Run at build time, so entries added later are linked too.
#   cmake -DSOURCE=<source assets> -DTARGET=<build assets> -P LinkAssets.cmake
if(IS_SYMLINK ${TARGET})
  file(REMOVE ${TARGET})
endif()
file(MAKE_DIRECTORY ${TARGET})
file(GLOB entries RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(entry IN LISTS entries)
  if(NOT EXISTS ${TARGET}/${entry})
    file(CREATE_LINK ${SOURCE}/${entry} ${TARGET}/${entry} SYMBOLIC)
  endif()
endforeach()
