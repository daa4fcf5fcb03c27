# Zyl::Vistrel Example: SketchUp full screen with its bars hidden, the host's keyboard
# shortcuts still working, and the size of the 3D view reported on the Ruby Console.
#
# This root file only registers the extension; its code is in the folder of the same
# name, and SketchUp loads it when the extension is enabled (Extension Manager).
require "sketchup.rb"
require "extensions.rb"

module Zyl
  module VistrelExample
    unless file_loaded?(__FILE__)
      extension = SketchupExtension.new("Zyl::Vistrel Example", "zyl_vistrel_example/main")
      extension.description = "Full screen without the menu bar, toolbars, status bar and " \
                              "scenes bar, with the keyboard shortcuts still working. An " \
                              "example of the Zyl::Vistrel library."
      extension.version = "1.0.0"
      extension.creator = "Zyl"
      extension.copyright = "2026, Zyl"
      Sketchup.register_extension(extension, true)
      file_loaded(__FILE__)
    end
  end
end
