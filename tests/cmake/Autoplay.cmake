# Whole days played through the automation protocol by tools/autoplay.py, as a
# careful player would: a salon-1 day won and continued (the next day opens),
# and a salon-3 day with the salon fully bought. Screenshots of each go to
# build/autoplay/<name>/ for a look.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(salon3_bought [=[{"stageBuka":3,"equip":[true,true,true,true,true,true,true,true,true,true,true],"equipKursi":[true,true,true,true],"upgrade3":[3,3,3,3,3,3,3,3,3,3,3],"upgrade1":[1,1,1,1,1,1,1,1,1,1,1],"upgrade2":[1,1,1,1,1,1,1,1,1,1,1]}]=])
function(salon_autoplay name)
  set(dir ${CMAKE_BINARY_DIR}/autoplay/${name})
  add_test(NAME autoplay.${name}
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/autoplay.py --salon $<TARGET_FILE:salon>
            --data-dir ${dir}/data --fresh --shots ${dir} ${ARGN})
  set_tests_properties(autoplay.${name} PROPERTIES TIMEOUT 240 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endfunction()
salon_autoplay(salon1_day1 --stage 1 --level 1 --expect win --continue --expect-open 1-2)
salon_autoplay(salon3_day1 --stage 3 --level 1 --expect win --record ${salon3_bought})
