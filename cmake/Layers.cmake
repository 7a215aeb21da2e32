# The core has no widgets: a library below may not reach Qt Widgets through anything it links,
# so a widget include there fails to build instead of holding by discipline alone.
set(quizzard_core_libraries quizzard_platform_core quizzard_richtext quizzard_state quizzard_testfile
    quizzard_authoring quizzard_formats quizzard_reports)

# Every target that `target` links, directly or through others, into the list named `out`.
function(quizzard_linked_targets target out)
  set(seen ${${out}})
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(linked ${target} ${property})
    foreach(library ${linked})
      if(TARGET ${library} AND NOT library IN_LIST seen)
        list(APPEND seen ${library})
        quizzard_linked_targets(${library} seen)
      endif()
    endforeach()
  endforeach()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

foreach(core ${quizzard_core_libraries})
  set(linked "")
  quizzard_linked_targets(${core} linked)
  foreach(widgets Qt6::Widgets Qt::Widgets)
    if(widgets IN_LIST linked)
      message(FATAL_ERROR "${core} reaches ${widgets}: the core must build without widgets")
    endif()
  endforeach()
endforeach()
