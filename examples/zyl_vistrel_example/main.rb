# Zyl::Vistrel Example, loaded by SketchUp once the extension is enabled.

# The library comes inside this folder: the loader lib/zyl_vistrel.rb and one binary per
# Ruby in lib/zyl_vistrel/<major.minor>/. The loader picks the binary of the Ruby that
# the host runs. Required by its full path, it is this extension's own copy, whatever
# other plug-ins put on the load path. Another plug-in may bring a copy too: the copy
# loaded first serves every plug-in of the host (Zyl::Vistrel::VERSION is its version,
# Zyl::Vistrel::LOADED_FROM its folder), and a later copy of another version says so
# once on $stderr, naming both versions and both folders; the same version says nothing.
require File.join(__dir__, "lib", "zyl_vistrel")
require File.join(__dir__, "full_screen")
require File.join(__dir__, "view_size_reporter")

module Zyl
  module VistrelExample
    unless file_loaded?(__FILE__)
      menu = UI.menu("Extensions").add_submenu("Zyl::Vistrel Example")
      # Give this item a shortcut (Window > Preferences > Shortcuts) to leave full screen
      # from the keyboard. Without the menu bar the host's shortcuts keep working: the
      # library looks each key released in the 3D view up in the host's shortcut list and
      # sends the menu command itself. That is always on; there is nothing to set up.
      menu.add_item("Full Screen") { FullScreen.toggle }
      Zyl::Vistrel::Sketchup.add_observer(ViewSizeReporter.new)
      file_loaded(__FILE__)
    end
  end
end
