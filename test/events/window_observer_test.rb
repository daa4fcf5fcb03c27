require "test_helper"
require "host_kit/host"
require "observers"
require "observed_windows"

HostSim.start(version: "17.3.116")
require "zyl_vistrel"

# Giving a window an observer of its own and taking it back: what the window's procedure
# becomes, who hears the window's messages, and which observers the library keeps alive.
class WindowObserverTest < Minitest::Test
  include ObservedWindows
  S = Zyl::Vistrel::Sketchup
  INVALID_WINDOW = "Given handle does not reference a valid window!".freeze
  INVALID_OBSERVER = "Expected a class, a module, or a class instance!".freeze

  def setup
    @window = new_window
    @own_proc = HostSim.window_procedure(@window)
    Observers.clear
  end

  def teardown
    close_observed_windows
  end

  def click(window = @window)
    deliver(window, Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(3, 4))
  end

  def clicks(name, window = @window)
    Observers.events(name).select { |e, _| e == :swp_on_window_lbutton_down }.map { |_, (h, *)| h }
  end

  def test_set_hooks_the_window_and_only_its_observer_hears_it
    observer = Observers::Recorder.new(:o, *WINDOW_EVENTS)
    global = Observers::Recorder.new(:global, :swp_on_lbutton_down, :swp_on_window_lbutton_down)
    S.add_observer(global)
    assert_equal true, S.set_window_observer(@window, observer)
    refute_equal @own_proc, HostSim.window_procedure(@window)
    click
    assert_equal [[:swp_on_window_lbutton_down, [@window, 3, 4]]], Observers.events(:o)
    assert_empty Observers.events(:global)
    assert_equal [Win32::WM_LBUTTONDOWN], HostSim.messages(@window).map(&:first).last(1)
    assert_equal 1234, deliver(@window, HostSim::WM_ECHO_LPARAM, 0, 1234), "other messages pass on"
  ensure
    S.remove_observer(global)
  end

  def test_a_window_with_an_active_observer_refuses_another
    first = Observers::Recorder.new(:first, :swp_on_window_lbutton_down)
    second = Observers::Recorder.new(:second, :swp_on_window_lbutton_down)
    assert_equal true, S.set_window_observer(@window, first)
    assert_equal false, S.set_window_observer(@window, second)
    assert_equal false, S.set_window_observer(@window, 42), "the observer is not examined"
    click
    assert_equal [@window], clicks(:first)
    assert_empty Observers.events(:second)
  end

  def test_bad_handles_are_refused_before_the_observer_is_looked_at
    gone = new_window
    HostSim.destroy_window(gone)
    [gone, 0xDEAD_BEEF].each do |handle|
      assert_raises_with(TypeError, INVALID_WINDOW) { S.set_window_observer(handle, 42) }
    end
    error = assert_raises(TypeError) { S.set_window_observer("window", Object.new) }
    refute_equal INVALID_WINDOW, error.message
  end

  def test_bad_observers_are_refused_and_the_window_keeps_its_procedure
    [nil, true, 42, 1.5, :symbol, "text", [], {}, -> {}].each do |bad|
      assert_raises_with(TypeError, INVALID_OBSERVER) { S.set_window_observer(@window, bad) }
    end
    assert_equal @own_proc, HostSim.window_procedure(@window)
    assert_equal false, S.unset_window_observer(@window), "no record was made"
    [Module.new, Class.new, Object.new].each_with_index do |good, i|
      window = new_window
      assert_equal true, S.set_window_observer(window, good), "observer #{i}"
    end
  end

  def test_the_purge_comes_before_the_observer_is_tested
    doomed = new_window
    ref = set_fresh_observer(doomed)
    HostSim.destroy_window(doomed)
    assert_raises_with(TypeError, INVALID_OBSERVER) { S.set_window_observer(@window, 42) }
    assert_equal false, S.unset_window_observer(doomed), "the dead window's record is gone"
    refute alive_after_collection?(ref), "its observer is no longer held"
  end

  def test_unset_takes_the_hook_off_and_the_window_is_heard_no_more
    ref = set_fresh_observer(@window, :o)
    assert_equal true, S.unset_window_observer(@window)
    assert_equal @own_proc, HostSim.window_procedure(@window)
    click
    assert_empty Observers.events(:o)
    assert_equal [Win32::WM_LBUTTONDOWN], HostSim.messages(@window).map(&:first).last(1)
    assert_equal false, S.unset_window_observer(@window)
    refute alive_after_collection?(ref)
  end

  def test_unset_without_a_record_changes_nothing
    other = new_window
    observer = Observers::Recorder.new(:o, :swp_on_window_lbutton_down)
    S.set_window_observer(other, observer)
    [@window, nil, 0, 0xDEAD_BEEF].each do |handle|
      assert_equal false, S.unset_window_observer(handle), handle.inspect
    end
    assert_raises(TypeError) { S.unset_window_observer("window") }
    click(other)
    assert_equal [other], clicks(:o)
  end

  # Someone else subclassed the window after us: the hook has to stay in the chain.
  def test_unset_under_someone_elses_subclass_leaves_the_hook_inactive_and_set_reuses_it
    first = set_fresh_observer(@window, :first)
    hook = HostSim.window_procedure(@window)
    HostSim.subclass_window(@window)
    other = HostSim.window_procedure(@window)
    assert_equal true, S.unset_window_observer(@window)
    assert_equal other, HostSim.window_procedure(@window), "the other subclass stays on top"
    assert_equal true, S.unset_window_observer(@window), "the inactive record stays"
    refute alive_after_collection?(first), "an inactive record holds no observer"
    HostSim.clear_messages(@window)
    click
    assert_equal [Win32::WM_LBUTTONDOWN], HostSim.messages(@window).map(&:first), "through the hook to the window"
    assert_empty Observers.events(:first)

    second = Observers::Recorder.new(:second, :swp_on_window_lbutton_down)
    assert_equal true, S.set_window_observer(@window, second)
    HostSim.clear_subclass_messages(@window)
    click
    assert_equal [@window], clicks(:second), "one hook, one event"
    assert_equal other, HostSim.window_procedure(@window), "the hook did not go in again"
    assert_equal [Win32::WM_LBUTTONDOWN], HostSim.subclass_messages(@window)
    assert_equal false, S.set_window_observer(@window, second)

    # Once the other subclass is gone the hook is on top again, with the procedure it
    # saved when it first went in.
    HostSim.unsubclass_window(@window)
    assert_equal hook, HostSim.window_procedure(@window)
    assert_equal true, S.unset_window_observer(@window)
    assert_equal @own_proc, HostSim.window_procedure(@window)
    assert_equal false, S.unset_window_observer(@window)
  end

  def test_reactivation_starts_the_pointer_afresh
    first = Observers::Recorder.new(:first, *WINDOW_EVENTS)
    S.set_window_observer(@window, first)
    deliver(@window, Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(9, 9))
    deliver(@window, Win32::WM_MOUSELEAVE)
    HostSim.subclass_window(@window)
    S.unset_window_observer(@window)
    second = Observers::Recorder.new(:second, *WINDOW_EVENTS)
    S.set_window_observer(@window, second)
    deliver(@window, Win32::WM_MOUSELEAVE)
    S.unset_window_observer(@window)
    third = Observers::Recorder.new(:third, *WINDOW_EVENTS)
    S.set_window_observer(@window, third)
    deliver(@window, Win32::WM_MOUSEMOVE, 0, HostSim::Input.point(1, 2))
    assert_equal [[:swp_on_window_mouse_leave, [@window, 0, 0]]], Observers.events(:second)
    assert_equal [[:swp_on_window_mouse_move, [@window, 1, 2]]], Observers.events(:third)
  end

  # A subclass that kept the hook may call it for a window it does not watch.
  def test_the_hook_answers_0_for_a_window_without_a_record
    S.set_window_observer(@window, Observers::Recorder.new(:o, *WINDOW_EVENTS))
    hook = HostSim.window_procedure(@window)
    stranger = new_window
    HostSim.clear_messages(stranger)
    assert_equal 0, HostSim.call_window_proc(hook, stranger, HostSim::WM_ECHO_LPARAM, 0, 77)
    assert_equal 0, HostSim.call_window_proc(hook, stranger, Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(1, 1))
    assert_empty Observers.events(:o)
    assert_empty HostSim.messages(stranger).map(&:first)
  end

  # The hook sees its window go: the record goes with it, so a new window given the old
  # handle starts without one.
  def test_a_destroyed_window_takes_its_record_and_the_reference_with_it
    HostSim.subclass_window(@window)  # under the hook: sees what the hook passes on
    ref = set_fresh_observer(@window)
    HostSim.destroy_window(@window)
    seen = HostSim.subclass_messages(@window)
    assert_includes seen, WM_DESTROY
    assert_includes seen, WM_NCDESTROY
    refute alive_after_collection?(ref), "released with its window"
    assert_equal false, S.unset_window_observer(@window), "no record is left"
  end

  # A window of another thread keeps its procedure (the hook would run Ruby on that
  # thread): its record reports nothing, and only the purge of the next set forgets it.
  def test_a_window_of_another_thread_gets_a_record_and_no_hook
    window = HostSim.start_thread_window
    own = HostSim.window_procedure(window)
    ref = set_fresh_observer(window, :threaded)
    assert_equal own, HostSim.window_procedure(window)
    assert_equal 0, HostSim.thread_send(window, Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(3, 4))
    assert_equal true, HostSim.thread_alive?(window)
    assert_includes HostSim.thread_messages(window), Win32::WM_LBUTTONDOWN
    assert_empty Observers.events(:threaded)
    assert_equal false, S.set_window_observer(window, Observers::Recorder.new(:second)), "it has one"

    assert_equal true, HostSim.end_thread_window(window)
    assert alive_after_collection?(ref), "the hook never saw it go"
    assert_equal true, S.set_window_observer(@window, Observers::Recorder.new(:o))
    refute alive_after_collection?(ref), "purged by the next set"
    assert_equal false, S.unset_window_observer(window)
  end

  # Each set looks at a few records only, in turn, so that its cost does not grow with
  # the windows observed; the turns still come round to every record while records are
  # added. A record the hook never saw go is forgotten within as many sets as there are
  # records.
  def test_the_purge_comes_round_to_every_record
    12.times { S.set_window_observer(new_window, Observers::Recorder.new(:many)) }
    window = HostSim.start_thread_window
    ref = set_fresh_observer(window, :threaded)
    assert_equal true, HostSim.end_thread_window(window)
    14.times { S.set_window_observer(new_window, Observers::Recorder.new(:more)) }
    refute alive_after_collection?(ref), "purged in its turn"
    assert_equal false, S.unset_window_observer(window)
  end

  # The hook of a window of Ruby's thread, called on another thread: no Ruby runs there.
  def test_the_hook_called_on_another_thread_passes_the_message_on_unseen
    thread = HostSim.start_thread_window
    set_fresh_observer(@window, :o)
    hook = HostSim.window_procedure(@window)
    HostSim.clear_messages(@window)
    refute_nil HostSim.thread_call_window_proc(thread, hook, @window, Win32::WM_LBUTTONDOWN, 0, HostSim::Input.point(3, 4))
    assert_includes HostSim.messages(@window).map(&:first), Win32::WM_LBUTTONDOWN
    assert_empty Observers.events(:o)
    assert HostSim.thread_alive?(thread)
    click
    assert_equal [[:swp_on_window_lbutton_down, [@window, 3, 4]]], Observers.events(:o), "its own thread's messages still are heard"
  ensure
    HostSim.end_thread_window(thread) if thread
  end

  def test_one_observer_for_two_windows_is_held_once_for_each
    other = new_window
    observer = Held.new(:shared)
    assert_equal true, S.set_window_observer(@window, observer)
    assert_equal true, S.set_window_observer(other, observer)
    ref = WeakRef.new(observer)
    observer = nil
    S.unset_window_observer(@window)
    assert alive_after_collection?(ref), "the other window still holds it"
    click(other)
    click
    assert_equal [other], clicks(:shared)
    S.unset_window_observer(other)
    refute alive_after_collection?(ref)
  end

  # Releasing one window's observer moves another's reference into its place: each is
  # still let go exactly when its own window's observation ends, in whatever order.
  def test_each_observer_is_let_go_with_its_own_window_in_any_order
    windows = [@window] + Array.new(3) { new_window }
    refs = windows.each_with_index.map { |w, i| set_fresh_observer(w, :"own#{i}") }
    # Registered last, and not looked at: under the compacting runs of 3.4 the observer
    # registered last stays reachable a while after its release, whichever way the
    # library lets go of it.
    set_fresh_observer(new_window, :last)
    [0, 2, 3, 1].each_with_index do |gone, step|
      assert_equal true, S.unset_window_observer(windows[gone])
      released = [0, 2, 3, 1].first(step + 1)
      refs.each_with_index do |ref, i|
        assert_equal !released.include?(i), alive_after_collection?(ref), "observer #{i} after unsetting #{released}"
      end
    end
  end

  def test_a_refused_observer_is_not_held
    kept = set_fresh_observer(@window, :kept)
    refused = Held.new(:refused)
    assert_equal false, S.set_window_observer(@window, refused)
    refused_ref = WeakRef.new(refused)
    refused = nil
    refute alive_after_collection?(refused_ref)
    assert alive_after_collection?(kept)
    S.unset_window_observer(@window)
    refute alive_after_collection?(kept), "the kept one was held once"
  end

  # A procedure put over the hook that never hands the window's WM_NCDESTROY down (here:
  # the window's own procedure put back over it, so the hook hears nothing more): the
  # record outlives the window, and unset_window_observer, finding no window, erases it.
  def test_unset_erases_the_record_of_a_window_destroyed_behind_a_subclass
    ref = set_fresh_observer(@window, :bypassed)
    Zyl::Vistrel::Window.set_long(@window, GWLP_WNDPROC, @own_proc)
    HostSim.destroy_window(@window)
    assert alive_after_collection?(ref), "the hook never saw the window go"
    assert_equal true, S.unset_window_observer(@window)
    refute alive_after_collection?(ref), "no longer held"
    assert_equal false, S.unset_window_observer(@window), "the record is gone"
  end

  # The null handle names no window: the record is made, and the next set purges it.
  def test_the_null_handle_is_accepted_and_purged
    ref = set_fresh_observer(nil)
    assert alive_after_collection?(ref)
    assert_equal true, S.set_window_observer(0, Observers::Recorder.new(:zero)), "purged first"
    refute alive_after_collection?(ref)
    assert_equal true, S.unset_window_observer(nil)
    assert_equal false, S.unset_window_observer(0)
  end

  # However many windows are observed, and wherever the purge's turn stands: the null
  # handle's record goes at the next set for any window.
  def test_the_null_handles_record_goes_at_the_next_set_among_many
    40.times { S.set_window_observer(new_window, Observers::Recorder.new(:other)) }
    5.times do |i|
      ref = set_fresh_observer(nil, :"null#{i}")
      assert_equal true, S.set_window_observer(new_window, Observers::Recorder.new(:next))
      refute alive_after_collection?(ref), "purged at the next set (#{i})"
    end
  end
end
