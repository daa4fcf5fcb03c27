require "test_helper"
require "host_kit/host"
require "event_table"
require "event_triggers"

# The library's event table against what is made from it by hand elsewhere: the
# triggers that raise each event of the observers of add_observer.
class EventTableTest < Minitest::Test
  REGISTERED = EventTable.methods_for(:registered)

  def test_every_event_of_the_registered_observers_has_a_trigger
    refute_empty REGISTERED
    assert_empty EventTriggers.untriggered(REGISTERED), "events without a trigger in EventTriggers::TRIGGERS"
  end

  def test_a_row_without_a_trigger_is_found
    triggered = EventTriggers::TRIGGERS.first.event.to_s
    assert_equal ["swo_on_new_event"], EventTriggers.untriggered([triggered, "swo_on_new_event"])
  end

  def test_every_trigger_raises_an_event_of_the_table
    triggered = EventTriggers::TRIGGERS.map { |trigger| trigger.event.to_s }
    assert_equal triggered.uniq, triggered, "one trigger per event"
    assert_empty triggered - REGISTERED, "triggers of events the registered observers do not hear"
  end

  def test_each_row_is_named_as_its_kind_and_audience
    EventTable::ROWS.each do |row|
      label = row.enumerator
      assert_equal row.audience == :window, row.method.include?("_on_window_"), "#{label}: a window's own"
      assert row.arguments.all? { |name| name.is_a?(Symbol) && name.match?(/\A[a-z_]+\z/) }, label
    end
    assert_equal ["swo_error"], EventTable.methods_for(:any)
    enumerators = EventTable::ROWS.map(&:enumerator)
    assert_equal enumerators.uniq, enumerators
  end
end
