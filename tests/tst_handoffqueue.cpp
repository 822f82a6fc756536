// The queue that hands live keys from a keyboard's thread to the render thread: values come
// out in the order put, round and round its slots, and a full queue refuses the newest.

#include "sound/HandOffQueue.h"

#include <QTest>
#include <thread>

using tonalith::sound::HandOffQueue;

class HandOffQueueTest : public QObject {
    Q_OBJECT

  private slots:
    void keepsOrderRoundItsSlots();
    void fullRefusesTheNewest();
    void handsEveryValueAcrossThreadsInOrder();
};

// Many times its capacity goes through, never more than a few waiting at once.
void HandOffQueueTest::keepsOrderRoundItsSlots() {
    HandOffQueue<int, 4> queue;
    int next = 0;
    for (int put = 0; put < 40; put += 3) {
        for (int value = put; value < put + 3; ++value) {
            QVERIFY(queue.put(value));
        }
        for (int taken = 0; taken < 3; ++taken) {
            QCOMPARE(queue.take(), std::optional<int>(next++));
        }
    }
    QCOMPARE(queue.take(), std::nullopt);
}

void HandOffQueueTest::fullRefusesTheNewest() {
    HandOffQueue<int, 3> queue;
    QVERIFY(queue.put(1));
    QVERIFY(queue.put(2));
    QVERIFY(queue.put(3));
    QVERIFY(!queue.put(4));
    QCOMPARE(queue.take(), std::optional<int>(1));
    QVERIFY(queue.put(5)); // a slot taken is free again
    QCOMPARE(queue.take(), std::optional<int>(2));
    QCOMPARE(queue.take(), std::optional<int>(3));
    QCOMPARE(queue.take(), std::optional<int>(5));
    QCOMPARE(queue.take(), std::nullopt);
}

// However the two threads are scheduled, nothing is lost, doubled or reordered.
void HandOffQueueTest::handsEveryValueAcrossThreadsInOrder() {
    constexpr int kValues = 200'000;
    HandOffQueue<int, 16> queue;
    std::thread putter([&queue] {
        for (int value = 0; value < kValues;) {
            if (queue.put(value)) {
                ++value;
            } else {
                std::this_thread::yield();
            }
        }
    });
    int expected = 0;
    bool inOrder = true;
    while (expected < kValues) {
        if (const std::optional<int> value = queue.take()) {
            inOrder = inOrder && *value == expected;
            ++expected;
        } else {
            std::this_thread::yield();
        }
    }
    putter.join();
    QVERIFY(inOrder);
    QCOMPARE(queue.take(), std::nullopt);
}

QTEST_APPLESS_MAIN(HandOffQueueTest)
#include "tst_handoffqueue.moc"
