# Makes a resource folder of the shipped resources with the files of an overlay folder laid over
# them, for scenarios that need a broken or a small data file.
#   cmake -DSHIPPED=dir -DOVERLAY=dir -DTARGET=dir -P this
file(REMOVE_RECURSE "${TARGET}")
file(COPY "${SHIPPED}/" DESTINATION "${TARGET}")
file(COPY "${OVERLAY}/" DESTINATION "${TARGET}")
