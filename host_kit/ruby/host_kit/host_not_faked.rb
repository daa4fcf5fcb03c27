# What the host kit does not fake: a call of a host API method that the simulated host
# has no stand-in for raises HostSim::NotFaked, naming the method, instead of a
# NoMethodError that could pass for a plug-in's own mistake.
module HostSim
  # A plug-in (or the library) called a method of the host's Ruby API that the host kit
  # does not fake: `Sketchup.send_action`, `UI.messagebox`, `Sketchup::Model#entities`,
  # and every other method the kit's README does not list. Its message names the method:
  #
  #   Sketchup.send_action is not faked by the host kit
  #
  # A NotImplementedError (a ScriptError), so a plug-in's `rescue => e` does not hide
  # it. `respond_to?` still answers false for such a method.
  class NotFaked < NotImplementedError
    # @return [String] the method as the message names it ("Sketchup.send_action",
    #   "Sketchup::Model#entities")
    attr_reader :api

    # @param api [String] the method, as "Module.method" or "Class#method"
    def initialize(api)
      @api = api
      super("#{api} is not faked by the host kit")
    end

    # The conversions Ruby tries on any object (to_ary when flattening an Array, to_str,
    # to_hash...) and the hooks it looks for: for these a missing method stays a
    # NoMethodError, which Ruby takes as "no such conversion".
    RUBY_PROBES = /\Ato_|\A_dump\z|\Amarshal_|\A_load\z|\Ainitialize_|\Arespond_to/.freeze

    # A module whose method_missing raises NotFaked for the receiver's missing methods,
    # named as `prefix` and the method ("Sketchup." + "send_action"); Ruby's own
    # conversion probes ({RUBY_PROBES}) stay NoMethodErrors.
    # @param prefix [String] "Sketchup." for a module's methods, "Sketchup::Model#" for
    #   an instance's
    # @return [Module] to extend a module with, or to include in a class
    def self.stand_in(prefix)
      Module.new do
        define_method(:method_missing) do |name, *args, &block|
          super(name, *args, &block) if RUBY_PROBES.match?(name.to_s)
          raise NotFaked, "#{prefix}#{name}"
        end
        private :method_missing
      end
    end
  end
end

require "host_kit/host_ruby_api"
require "host_kit/host_extensions"
require "host_kit/host_ui_api"

module HostSim
  # The stand-ins of the host's modules, which HostSim.start extends them with.
  SKETCHUP_NOT_FAKED = NotFaked.stand_in("Sketchup.")
  # @see SKETCHUP_NOT_FAKED
  UI_NOT_FAKED = NotFaked.stand_in("UI.")

  { Model => "Sketchup::Model#", Pages => "Sketchup::Pages#", Page => "Sketchup::Page#",
    Color => "Sketchup::Color#", LanguageHandler => "LanguageHandler#",
    Extension => "SketchupExtension#", PluginMenu => "UI::Menu#", View => "Sketchup::View#",
    Command => "UI::Command#", Toolbar => "UI::Toolbar#", HtmlDialog => "UI::HtmlDialog#" }.each do |klass, prefix|
    klass.send(:include, NotFaked.stand_in(prefix))
  end
end
