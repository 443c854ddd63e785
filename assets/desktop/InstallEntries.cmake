# Run by `cmake --install`: writes the launchers, the menu entries and the
# manual pages (in English and in each language of man/) for the prefix
# being installed to, and installs them. The
# install rules set VM_APP_ID, VM_EDITOR_APP_ID, VM_BINDIR, VM_COMMANDDIR,
# VM_DATADIR, VM_MANDIR, VM_GAMEDIR (relative to the prefix, or absolute),
# VM_VERSION, VM_TEMPLATES and VM_STAGE.

function(vm_full_path Out Dir)
  if(IS_ABSOLUTE "${Dir}")
    set(${Out} "${Dir}" PARENT_SCOPE)
  else()
    set(${Out} "${CMAKE_INSTALL_PREFIX}/${Dir}" PARENT_SCOPE)
  endif()
endfunction()

vm_full_path(BinDir "${VM_BINDIR}")
vm_full_path(GameDir "${VM_GAMEDIR}")
vm_full_path(DataDir "${VM_DATADIR}")
vm_full_path(ManDir "${VM_MANDIR}")

# Written in the build tree, in a folder of its own per destination that is
# removed at the end, so that installing to one prefix as root leaves
# nothing in the way of installing to another as a user.
string(MD5 Key "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(Stage "${VM_STAGE}/${Key}")
file(REMOVE_RECURSE "${Stage}")
file(MAKE_DIRECTORY "${Stage}")

if(VM_COMMANDDIR)
  # The programs are the commands themselves.
  vm_full_path(BinDir "${VM_COMMANDDIR}")
else()
  # Launchers: relative links to the programs, which find their data beside
  # their own file however they are started.
  foreach(Launcher velmora:Velmora vmlevedit:vmLevEdit)
    string(REPLACE ":" ";" Pair "${Launcher}")
    list(GET Pair 0 Name)
    list(GET Pair 1 Program)
    file(RELATIVE_PATH Target "${BinDir}" "${GameDir}/${Program}")
    file(CREATE_LINK "${Target}" "${Stage}/${Name}" SYMBOLIC)
  endforeach()
  file(INSTALL "${Stage}/velmora" "${Stage}/vmlevedit" DESTINATION "${BinDir}")
endif()

# Menu entries start the launchers by their full path: a player's own
# ~/.local/bin is often not on the desktop session's search path. Exec
# quotes the path and escapes its reserved characters; both keys then
# escape backslashes, as the file's string rules ask.
function(vm_write_entry Template AppId Launcher)
  set(Path "${BinDir}/${Launcher}")
  string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" Quoted "${Path}")
  string(REPLACE "\\" "\\\\" VM_EXEC "\"${Quoted}\"")
  string(REPLACE "\\" "\\\\" VM_TRYEXEC "${Path}")
  configure_file("${VM_TEMPLATES}/${Template}" "${Stage}/${AppId}.desktop" @ONLY)
endfunction()
vm_write_entry(velmora.desktop.in "${VM_APP_ID}" velmora)
vm_write_entry(vmlevedit.desktop.in "${VM_EDITOR_APP_ID}" vmlevedit)
file(INSTALL "${Stage}/${VM_APP_ID}.desktop" "${Stage}/${VM_EDITOR_APP_ID}.desktop"
     DESTINATION "${DataDir}/applications")

# The manual pages name the folder of the game's data: the page format's
# escape character is written as it asks, and spaces as a part of the name.
string(REPLACE "\\" "\\e" VM_DATA_PATH "${GameDir}")
string(REPLACE " " "\\ " VM_DATA_PATH "${VM_DATA_PATH}")
foreach(Page velmora.6 vmlevedit.6)
  configure_file("${VM_TEMPLATES}/${Page}.in" "${Stage}/${Page}" @ONLY)
endforeach()
file(INSTALL "${Stage}/velmora.6" "${Stage}/vmlevedit.6" DESTINATION "${ManDir}/man6")
# The pages in the other languages, man/<language>/ each, go where man
# looks for that language's pages: <mandir>/<language>/man6.
file(GLOB Languages RELATIVE "${VM_TEMPLATES}/man" "${VM_TEMPLATES}/man/*")
foreach(Lang IN LISTS Languages)
  file(MAKE_DIRECTORY "${Stage}/${Lang}")
  foreach(Page velmora.6 vmlevedit.6)
    configure_file("${VM_TEMPLATES}/man/${Lang}/${Page}.in" "${Stage}/${Lang}/${Page}" @ONLY)
  endforeach()
  file(INSTALL "${Stage}/${Lang}/velmora.6" "${Stage}/${Lang}/vmlevedit.6"
       DESTINATION "${ManDir}/${Lang}/man6")
endforeach()
file(REMOVE_RECURSE "${Stage}")
