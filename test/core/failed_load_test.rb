require "test_helper"
require "host"

HostSim.start(without: [:color])

# A failing start-up raises out of require; the process goes on and a later require,
# once the host is whole, loads the library.
class FailedLoadTest < Minitest::Test
  def test_require_raises_then_succeeds_once_the_host_is_whole
    error = assert_raises(NameError) { require "zyl_vistrel" }
    assert_match(/Color/, error.message)
    assert_equal :Color, error.name

    HostSim.configure(without: [], version: RuntimeError.new("version service down"))
    error = assert_raises(RuntimeError) { require "zyl_vistrel" }
    assert_equal "version service down", error.message

    HostSim.configure(without: [:language_handler], version: "17.3.116")
    assert_raises(NameError) { require "zyl_vistrel" }

    HostSim.configure(without: [])
    assert require("zyl_vistrel")
    assert_equal "hangul", Zyl::Vistrel::Keyboard.get_key_name(0x15)
    assert_equal [1, 2, 3], [3, 1, 2].sort # the interpreter works on
  end
end
