// The PDF layer's sources live beside this file.
