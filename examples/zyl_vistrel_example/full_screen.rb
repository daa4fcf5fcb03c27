module Zyl
  module VistrelExample
    # Full screen for presenting a model: the main window covers its monitor without a
    # frame, and the menu bar, the status bar, the scenes bar and the toolbars go.
    # Leaving gives back exactly what entering took away.
    module FullScreen
      HOST = Zyl::Vistrel::Sketchup
      TOOLBAR_CONTAINERS = 1..4 # top, bottom, left, right
      ALL_TOOLBAR_CONTAINERS = 6

      # What entering took away, for leaving to give back; nil while not full screen.
      @taken = nil

      def self.active?
        !@taken.nil?
      end

      def self.toggle
        active? ? leave : enter
      end

      def self.enter
        return false if active?
        @taken = {
          menu_bar: HOST.is_menu_bar_set?,
          status_bar: HOST.is_status_bar_visible?,
          scenes_bar: HOST.is_scenes_bar_visible?,
          toolbar_containers: TOOLBAR_CONTAINERS.select { |i| HOST.is_toolbar_container_visible?(i) },
        }
        HOST.switch_full_screen(true)
        HOST.set_menu_bar(false)
        # Each bar command lays the main window out again unless told not to (false as
        # the last argument); one refresh at the end does it once for all of them.
        HOST.show_status_bar(false, false)
        HOST.show_scenes_bar(false, false)
        HOST.show_toolbar_container(ALL_TOOLBAR_CONTAINERS, false, false)
        HOST.refresh
        true
      end

      def self.leave
        return false unless active?
        taken = @taken
        @taken = nil
        taken[:toolbar_containers].each { |i| HOST.show_toolbar_container(i, true, false) }
        HOST.show_scenes_bar(true, false) if taken[:scenes_bar]
        HOST.show_status_bar(true, false) if taken[:status_bar]
        HOST.set_menu_bar(true) if taken[:menu_bar]
        HOST.switch_full_screen(false)
        HOST.refresh
        true
      end
    end
  end
end
