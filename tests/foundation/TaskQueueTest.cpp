// The task queue: the thread limit, the three modes, detached tasks, and long runs of tasks that end at once.
#include <gtest/gtest.h>

#include "foundation/modules/tasks/TaskQueue.h"

using namespace Zelmora::Common;

namespace Tests {

/// Ends when the test says so, or inside Start when told to.
struct Job final : ITask<Job> {
  // Ending inside Start reports back to the queue while the queue is still starting this very
  // task.
  enum class EndsAtStart { No, Completing, Failing };
  explicit Job(EndsAtStart endsAtStart = EndsAtStart::No) : endsAtStart(endsAtStart) {}
  EndsAtStart endsAtStart;
  bool started = false, stopped = false;
  void Start() override {
    started = true;
    if (endsAtStart == EndsAtStart::Completing) Complete(*this);
    if (endsAtStart == EndsAtStart::Failing) Error(*this);
  }
  void Stop() override { stopped = true; }
  // Reports the end whatever the state, even after Stop, which lets a test show that a detached
  // task no longer reaches its queue.
  void Finish() { Complete(*this); }
  void Fail() { Error(*this); }
};

using JobPtr = std::shared_ptr<Job>;

// Collects what the queues report. A null entry means that the queue as a whole has run out of
// work, while a job in the list is the one that ended the run.
struct TaskQueueTest : ::testing::Test {
  std::vector<JobPtr> completions, errors;
  void Watch(TaskQueue<Job>& queue) {
    queue.Complete = [this](const JobPtr& job) { completions.push_back(job); };
    queue.Error = [this](const JobPtr& job) { errors.push_back(job); };
  }
  std::vector<JobPtr> AddJobs(TaskQueue<Job>& queue, int count) {
    std::vector<JobPtr> jobs;
    // Add returns the task it was given, so jobs[i] is the i-th task in queue order.
    for (int i = 0; i < count; ++i) jobs.push_back(queue.Add(std::make_shared<Job>()));
    return jobs;
  }
};

TEST_F(TaskQueueTest, RunsUpToTheLimitAndCompletesOnceWhenTheWorkRunsOut) {
  TaskQueue<Job> queue(2, TaskQueueMode::RunAll);
  Watch(queue);
  auto jobs = AddJobs(queue, 5);
  EXPECT_EQ(queue.RunningTasks(), 0) << "an idle queue only stores";
  queue.Start();
  // With a limit of 2, the first two start in the order they were added.
  EXPECT_EQ(queue.GetRunningTasks(), (std::vector<JobPtr>{jobs[0], jobs[1]}));
  EXPECT_EQ(queue.GetRunningTasksTimeStart().size(), 2u);
  // The second task ends first, and the freed place goes to jobs[2], the first one waiting.
  jobs[1]->Finish();
  EXPECT_EQ(queue.GetAllTasks(), (std::vector<JobPtr>{jobs[0], jobs[2], jobs[3], jobs[4]}));
  jobs[0]->Fail();  // dropped silently in this mode
  for (int i = 2; i < 5; ++i) jobs[i]->Finish();
  // One null for the whole run: in this mode the single tasks are not reported, neither the
  // completed ones nor the failed one.
  EXPECT_EQ(completions, (std::vector<JobPtr>{nullptr}));
  EXPECT_TRUE(errors.empty());
  EXPECT_FALSE(queue.IsRunning());
  EXPECT_EQ(queue.TaskCount(), 0);
}

TEST_F(TaskQueueTest, StartOnAnEmptyQueueCompletesAtOnceAndTheLimitIsAtLeastOne) {
  // Limits of 0 and -3 are both raised to 1, so one of the two tasks runs and the queue cannot
  // stall.
  for (int limit : {0, -3}) {
    TaskQueue<Job> queue(limit, TaskQueueMode::RunAll);
    queue.Add(std::make_shared<Job>());
    queue.Add(std::make_shared<Job>());
    queue.Start();
    EXPECT_EQ(queue.RunningTasks(), 1) << limit;
  }
  TaskQueue<Job> empty;
  Watch(empty);
  empty.Start();
  EXPECT_EQ(completions, (std::vector<JobPtr>{nullptr}));
  EXPECT_FALSE(empty.IsRunning());
  EXPECT_THROW(empty.Add(nullptr), std::invalid_argument);
}

TEST_F(TaskQueueTest, TheStoppingModesStopTheOthersAndLeaveTheWaitingOnes) {
  for (auto mode : {TaskQueueMode::StopOnComplete, TaskQueueMode::StopOnError}) {
    completions.clear(), errors.clear();
    TaskQueue<Job> queue(2, mode);
    Watch(queue);
    auto jobs = AddJobs(queue, 3);
    queue.Start();
    if (mode == TaskQueueMode::StopOnComplete)
      jobs[0]->Finish();
    else
      jobs[0]->Fail();
    EXPECT_TRUE(jobs[1]->stopped);
    jobs[1]->Finish();  // detached: reaches nothing
    // The report carries the task that ended the run, not null, and there is just one although
    // jobs[1] finishes later.
    EXPECT_EQ(mode == TaskQueueMode::StopOnComplete ? completions : errors, (std::vector<JobPtr>{jobs[0]}));
    EXPECT_EQ(mode == TaskQueueMode::StopOnComplete ? errors : completions, (std::vector<JobPtr>{}));
    EXPECT_FALSE(queue.IsRunning());
    // The third task stays queued and unstarted even though both places are free, since the queue
    // has stopped.
    EXPECT_EQ(queue.QueuedTasks(), 1);
    EXPECT_FALSE(jobs[2]->started);
  }
}

TEST_F(TaskQueueTest, RemovedAndClearedTasksAreStoppedAndForgotten) {
  TaskQueue<Job> queue(2, TaskQueueMode::RunAll);
  Watch(queue);
  auto jobs = AddJobs(queue, 4);
  // Removed while still waiting, so three tasks are left and the first two of them start.
  queue.Remove(jobs[3]);
  queue.Start();
  queue.Remove(jobs[0]);
  EXPECT_TRUE(jobs[0]->stopped);
  EXPECT_EQ(queue.GetRunningTasks(), (std::vector<JobPtr>{jobs[1], jobs[2]})) << "the next one took its place";
  queue.Remove(std::make_shared<Job>());  // not held: ignored
  queue.Clear();
  EXPECT_TRUE(jobs[1]->stopped && jobs[2]->stopped);
  jobs[1]->Finish();
  // Neither Clear nor a late finish of a cleared task counts as the queue having run out of work.
  EXPECT_TRUE(completions.empty());
  EXPECT_TRUE(queue.IsRunning()) << "Clear leaves the flag";
  // The queue still counts as running and has a free place, so the new task starts inside this
  // call.
  auto front = queue.AddFront(std::make_shared<Job>());
  EXPECT_TRUE(front->started);
}

TEST_F(TaskQueueTest, AHundredThousandTasksThatEndInsideStartRunThroughWithOneCompletion) {
  for (auto ending : {Job::EndsAtStart::Completing, Job::EndsAtStart::Failing}) {
    completions.clear();
    TaskQueue<Job> queue;
    Watch(queue);
    // Each task ends before its Start returns. A queue that started every successor from within
    // the report of the one before would nest 100000 calls deep and exhaust the stack.
    for (int i = 0; i < 100000; ++i) queue.Add(std::make_shared<Job>(ending));
    queue.Start();
    EXPECT_EQ(completions, (std::vector<JobPtr>{nullptr}));
    EXPECT_EQ(queue.TaskCount(), 0);
  }
  TaskQueue<Job> running;
  Watch(running);
  completions.clear();
  auto slow = running.Add(std::make_shared<Job>());
  running.Start();
  // The slow task holds the only place of a default queue, so all of these wait, and their endings
  // come in one burst when it finishes.
  for (int i = 0; i < 100000; ++i) running.Add(std::make_shared<Job>(Job::EndsAtStart::Completing));
  EXPECT_EQ(running.QueuedTasks(), 100000);
  slow->Finish();  // the rest run from inside this call
  EXPECT_EQ(completions, (std::vector<JobPtr>{nullptr}));
}

}  // namespace Tests
