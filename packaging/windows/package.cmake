# The Windows installer (NSIS) and the portable zip, with the licences.
