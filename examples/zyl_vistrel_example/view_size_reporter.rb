module Zyl
  module VistrelExample
    # An observer of the host's windows (Zyl::Vistrel::Sketchup.add_observer): the library
    # calls the event methods it has, and only those. An exception raised here is written
    # to the Ruby Console (or given to a swo_error method, when the observer has one); it
    # never reaches the host.
    class ViewSizeReporter
      # The 3D view has a new size: full screen entered or left, a bar hidden or shown,
      # the window resized by the user.
      def swo_on_viewport_size(width, height)
        puts "Zyl::Vistrel Example: the 3D view is #{width} x #{height} pixels"
      end
    end
  end
end
