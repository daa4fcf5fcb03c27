require "test_helper"
require "host_kit/host"
require "zyl_insides"

HostSim.start
require "zyl_vistrel"
# The library's SHGetFolderPathW can answer as Windows does for a folder that does not
# exist (Wine has every folder of a known id).
ANSWERS_MISSING = HostSim::WindowsAnswers.install("zyl_vistrel.so")

class FolderPathTest < Minitest::Test
  V = Zyl::Vistrel
  CSIDL_APPDATA = 0x1A
  CSIDL_WINDOWS = 0x24
  CSIDL_FLAG_CREATE = 0x8000

  def test_a_known_folder_is_its_path_without_a_trailing_separator
    path = V.get_folder_path(CSIDL_APPDATA)
    assert_instance_of String, path
    assert_equal Encoding::UTF_8, path.encoding
    refute_match %r{[\\/]\z}, path
    assert_equal ENV.fetch("APPDATA").downcase, path.downcase, "the roaming application data"
    assert_equal ENV.fetch("SystemRoot").downcase, V.get_folder_path(CSIDL_WINDOWS).downcase
  end

  def test_the_id_goes_to_the_system_as_it_is
    appdata = V.get_folder_path(CSIDL_APPDATA)
    assert_equal appdata, V.get_folder_path(CSIDL_APPDATA | CSIDL_FLAG_CREATE)
    assert_equal appdata, V.get_folder_path(CSIDL_APPDATA + 0.7), "a Float is truncated"
  end

  def test_an_id_the_system_does_not_know_gives_nil
    [0xFF, 0x7FFF, -1].each { |id| assert_nil V.get_folder_path(id), id.to_s }
  end

  # S_FALSE: a valid id whose folder does not exist, though the system wrote its path.
  def test_a_folder_that_does_not_exist_gives_nil
    assert_empty ANSWERS_MISSING
    HostSim::WindowsAnswers.set_missing_folder(CSIDL_APPDATA)
    assert_equal 1, HostSim::WindowsAnswers.folder_path(CSIDL_APPDATA)[0], "S_FALSE"
    assert_nil V.get_folder_path(CSIDL_APPDATA)
    assert_nil V.get_folder_path(CSIDL_APPDATA | CSIDL_FLAG_CREATE)
    refute_nil V.get_folder_path(CSIDL_WINDOWS), "another folder is there"
  ensure
    HostSim::WindowsAnswers.set_missing_folder(nil)
  end

  def test_a_value_that_is_no_number_raises_type_error
    [nil, "26", :appdata].each do |value|
      assert_raises(TypeError, value.inspect) { V.get_folder_path(value) }
    end
    assert_raises(RangeError) { V.get_folder_path(2**32) }
  end
end
