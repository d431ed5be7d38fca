// The precompiled header of the Qt test targets is built with this empty source.
