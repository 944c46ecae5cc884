# Fails unless the library's dynamic symbol table defines exactly the JNI entry points.
set(expected
    JNI_OnLoad
    Java_com_qz_api_GameRenderer_nativeBackKey
    Java_com_qz_api_GameRenderer_nativeInit
    Java_com_qz_api_GameRenderer_nativeOnPause
    Java_com_qz_api_GameRenderer_nativeOnResume
    Java_com_qz_api_GameRenderer_nativeRender
    Java_com_qz_api_GameRenderer_nativeSetFolders
    Java_com_qz_api_GameRenderer_nativeTouchBegan
    Java_com_qz_api_GameRenderer_nativeTouchCancelled
    Java_com_qz_api_GameRenderer_nativeTouchEnded
    Java_com_qz_api_GameRenderer_nativeTouchMoved
    Java_com_qz_api_HXGameBase_OnJavaExit
    Java_com_qz_api_HXGameBase_OnJavaLoginSuccess
    Java_com_qz_api_HXGameBase_OnJavaQRCodeSucc
    Java_com_qz_api_HXGameBase_OnJavaShareSucc
    Java_com_qz_api_HXGameBase_OnJavaUserHeadSucc)

execute_process(COMMAND "${NM}" --dynamic --defined-only --format=posix "${LIBRARY}"
                OUTPUT_VARIABLE table RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${table}")
set(exported)
foreach(line IN LISTS lines)
  string(REGEX MATCH "^[^ ]+" name "${line}")
  list(APPEND exported "${name}")
endforeach()
list(SORT exported)
if(NOT exported STREQUAL expected)
  message(FATAL_ERROR "exported: ${exported}\nexpected: ${expected}")
endif()
message(STATUS "exports: ${exported}")
