foreach(f Contents/Info.plist Contents/MacOS/Virelle Contents/Resources/AppIcon.svg
          Contents/Library/LoginItems/VirelleLauncher.app/Contents/Info.plist
          Contents/Library/LoginItems/VirelleLauncher.app/Contents/MacOS/VirelleLauncher)
  if(NOT EXISTS ${APP}/${f})
    message(FATAL_ERROR "missing in the bundle: ${f}")
  endif()
endforeach()
file(READ ${APP}/Contents/Library/LoginItems/VirelleLauncher.app/Contents/Info.plist launcher)
string(FIND "${launcher}" "<string>${ID}.launcher</string>" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the launcher's identifier is not ${ID}.launcher")
endif()
foreach(key CFBundleIdentifier CFBundleName CFBundleDisplayName CFBundleShortVersionString
            CFBundleVersion ZT_USER_DISPLAYABLE_BUILD_NUMBER NSHumanReadableCopyright
            TeamIdentifierPrefix ZTP_KEY_Suite ZTBranchName ZTCommitIdentifier ZTBundleSubID SUFeedURL
            ZTSupportEmail)
  file(STRINGS ${APP}/Contents/Info.plist hit REGEX "<key>${key}</key>")
  if(NOT hit)
    message(FATAL_ERROR "Info.plist lacks ${key}")
  endif()
endforeach()
