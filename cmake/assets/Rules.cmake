# The game's rules: the tables of days, salons, looks, staff, payments,
# sounds and station places (assets/rules) with their contracts
# (assets/contracts/rules), copied together into the asset folder; the game checks them against each other at
# start-up and salon_validate does the same at build time.
file(GLOB SALON_RULES_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/rules/*.json)
file(GLOB SALON_RULES_CONTRACTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/contracts/rules/*.json)
salon_copy_assets(salon_rules rules "rules file" ${SALON_RULES_SOURCES})
salon_copy_assets(salon_rules_contracts rules/contracts "rules contract" ${SALON_RULES_CONTRACTS})
add_dependencies(salon_rules salon_rules_contracts)
add_dependencies(salon_assets salon_rules)
add_dependencies(salon_layouts_check salon_rules)
