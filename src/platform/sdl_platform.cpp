// The SDL window, sound and event loop; filled in below.
