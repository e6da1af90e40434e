# Whole days played through the automation protocol by tools/checks/autoplay.py, as a
# careful player would: a salon-1 day won and continued (the next day opens),
# a salon-3 day with the salon fully bought, and a salon-2 day with all four
# employees hired, the first of them to tire showing the employee tip.
# Screenshots of each go to build/autoplay/<name>/ for a look.
find_package(Python3 COMPONENTS Interpreter REQUIRED)
set(salon3_bought [=[{"stageBuka":3,"equip":[true,true,true,true,true,true,true,true,true,true,true],"equipKursi":[true,true,true,true],"upgrade3":[3,3,3,3,3,3,3,3,3,3,3],"upgrade1":[1,1,1,1,1,1,1,1,1,1,1],"upgrade2":[1,1,1,1,1,1,1,1,1,1,1]}]=])
set(salon2_staff [=[{"stageBuka":2,"bolClerkBaru":true,"clerk":[true,true,true,true,true],"upClerk":["place","placeIM","place","place","placeIM"],"equip":[true,true,true,true,true,true,true,true,true,true,true]}]=])
function(salon_autoplay name)
  set(dir ${CMAKE_BINARY_DIR}/autoplay/${name})
  add_test(NAME autoplay.${name}
    COMMAND ${SALON_PYTHON} -m tools.checks.autoplay --salon $<TARGET_FILE:salon>
            --data-dir ${dir}/data --fresh --shots ${dir} ${ARGN})
  set_tests_properties(autoplay.${name} PROPERTIES TIMEOUT 240 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endfunction()
salon_autoplay(salon1_day1 --stage 1 --level 1 --expect win --continue --expect-open 1-2)
salon_autoplay(salon3_day1 --stage 3 --level 1 --expect win --record ${salon3_bought})
salon_autoplay(salon2_day3_staff --stage 2 --level 3 --expect win --record ${salon2_staff})
# A new player from the very start: start-up screen, menu, map, the tutorial
# skipped, day 1 won and continued, the map showing day 2 next.
salon_autoplay(from_start --from-start --expect win --continue --expect-open 1-2)
# The busiest day (15) of each salon with every station, chair and employee
# bought, with two seeds, looked at every 30 frames: no customer's request
# balloon, heart row or face is covered by a figure drawn in front of it, no
# two balloons overlap, a customer at a station holds her balloon and hearts
# over her own station, never a neighbour's, the owner rests on no chair and
# in no pay line, every employee waits beside its stations and every place
# people go can be walked to from the door (tools/checks/overlaps.py).
foreach(salon 1 2 3)
  foreach(seed 1 2)
    set(name staging.salon${salon}_balloons)
    if(NOT seed EQUAL 1)
      set(name ${name}_seed${seed})
    endif()
    add_test(NAME ${name}
      COMMAND ${SALON_PYTHON} -m tools.checks.overlaps --salon $<TARGET_FILE:salon>
              --only ${salon} --seed ${seed} --frames 4500 --every 30 --strict --faces)
    set_tests_properties(${name} PROPERTIES TIMEOUT 240 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
  endforeach()
endforeach()
