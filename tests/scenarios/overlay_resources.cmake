# Makes a resource folder of the shipped resources with the files of an overlay folder laid over
# them, for scenarios that need a broken or a small data file.
#   cmake -DSHIPPED=dir -DOVERLAY=dir -DTARGET=dir -P this
file(REMOVE_RECURSE "${TARGET}")
file(COPY "${SHIPPED}/" DESTINATION "${TARGET}")
# Not file(COPY): it skips a file whose copy looks as new to the second, as a freshly copied
# shipped file can, so the overlay would silently not take.
execute_process(COMMAND "${CMAKE_COMMAND}" -E copy_directory "${OVERLAY}" "${TARGET}"
                COMMAND_ERROR_IS_FATAL ANY)
