# The cursor is the desktop's, and every test process (of every Ruby) runs on the one
# wineserver's desktop: a test that puts the cursor somewhere and reads it back holds
# this lock for its whole run, so no other such test moves it meanwhile.
module CursorLock
  PATH = File.join("Z:#{File.dirname(ENV.fetch('WINEPREFIX'))}", "cursor.lock")

  def setup
    @cursor_lock = File.open(PATH, File::RDWR | File::CREAT)
    @cursor_lock.flock(File::LOCK_EX)
    super
  end

  def teardown
    super
  ensure
    @cursor_lock&.close
  end
end
