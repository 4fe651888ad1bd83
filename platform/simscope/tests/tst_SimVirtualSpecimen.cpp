/*
 * Checks the virtual specimen from the outside, by counting the tiles it generates and by
 * comparing tiles and pointers. The rule behind the content checks is that the seed and the tile
 * index alone fix a tile's bytes, whatever the order of requests, the thread or the state of the
 * cache. Tests that count tiles build their own specimen, because the counter keeps running over
 * its lifetime.
 */
#include "SimVirtualSpecimen.h"

#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace {

constexpr quint64 kSeed = 99;

struct TileIndex
{
    int level;
    qint64 x;
    qint64 y;
};

// Gives 24 distinct indices, 3 levels of 4 rows by 2 columns, with negative rows and columns among
// them.
std::vector<TileIndex> someTiles()
{
    std::vector<TileIndex> tiles;
    for (int level : {0, 3, 9})
        for (qint64 y = -2; y < 2; ++y)
            for (qint64 x = -1; x < 1; ++x)
                tiles.push_back({level, x, y});
    return tiles;
}

// One memcmp from row 0 covers the tile, so it relies on the rows lying one after another without
// gaps.
bool sameContent(const SimSpecimenTile& a, const SimSpecimenTile& b)
{
    return std::memcmp(a.row(0), b.row(0), SimSpecimenTile::byteSize()) == 0;
}

} // namespace

class TestSimVirtualSpecimen : public QObject
{
    Q_OBJECT

private slots:
    void threadsShareEachTileMadeOnce()
    {
        SimVirtualSpecimen shared(kSeed);
        const std::vector<TileIndex> tiles = someTiles();
        constexpr int kThreads = 6;
        // Sized before the threads start, so that each thread writes to its own element and needs
        // no lock.
        std::vector<std::vector<std::shared_ptr<const SimSpecimenTile>>> seen(kThreads);
        std::atomic<int> ready{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&, t] {
                std::vector<std::size_t> order(tiles.size());
                for (std::size_t i = 0; i < order.size(); ++i)
                    order[i] = i;
                // Seeded with the thread's number: the orders differ between threads but repeat
                // from run to run.
                std::shuffle(order.begin(), order.end(), std::mt19937(t));
                seen[t].resize(tiles.size());
                ++ready;
                // Holds the threads until all six are ready, so that their requests overlap;
                // otherwise an early thread could make the tiles before the others begin.
                while (ready.load() < kThreads) {
                }
                for (std::size_t i : order)
                    seen[t][i] = shared.tile(tiles[i].level, tiles[i].x, tiles[i].y);
            });
        }
        for (std::thread& thread : threads)
            thread.join();
        // Six threads make 144 requests for 24 tiles, and the count must still be 24.
        QCOMPARE(shared.generatedTileCount(), quint64(tiles.size()));

        // A specimen of the same seed that makes the tiles in the opposite order, alone, agrees.
        SimVirtualSpecimen alone(kSeed);
        for (std::size_t i = tiles.size(); i-- > 0;) {
            const auto tile = alone.tile(tiles[i].level, tiles[i].x, tiles[i].y);
            for (int t = 0; t < kThreads; ++t) {
                // Equal bytes would not do here: the threads must hold the same object.
                QCOMPARE(seen[t][i].get(), seen[0][i].get());
                QVERIFY(sameContent(*seen[t][i], *tile));
            }
        }
        SimVirtualSpecimen otherSeed(kSeed + 1);
        QVERIFY(!sameContent(*otherSeed.tile(0, -1, 0), *alone.tile(0, -1, 0)));
    }

    void cacheKeepsToItsBudget()
    {
        SimVirtualSpecimen specimen(kSeed, 10 * SimSpecimenTile::byteSize());
        for (qint64 x = 0; x < 30; ++x)
            specimen.tile(4, x, 0);
        QCOMPARE(specimen.cachedBytes(), 10 * SimSpecimenTile::byteSize());
        QCOMPARE(specimen.generatedTileCount(), quint64(30));
        // The last ten are kept; the first was dropped and is made again, the same as before.
        const auto kept = specimen.tile(4, 29, 0);
        QCOMPARE(specimen.generatedTileCount(), quint64(30));
        const auto remade = specimen.tile(4, 0, 0);
        QCOMPARE(specimen.generatedTileCount(), quint64(31));
        QVERIFY(sameContent(*remade, *SimVirtualSpecimen(kSeed).tile(4, 0, 0)));
        // kept still holds its tile here; the byte read afterwards is the last one of row 255, at
        // 3 bytes for each of 256 texels.
        specimen.clearCache();
        QCOMPARE(specimen.cachedBytes(), std::size_t(0));
        // A tile handed out outlives the cache entry.
        QVERIFY(kept->row(255)[767] > 0);
    }

    void prefetchMakesTheTilesOfAField()
    {
        SimVirtualSpecimen specimen(kSeed, 64 * SimSpecimenTile::byteSize());
        // 0.5 um per pixel reads level 2: tiles of 128 um, here columns -1 to 2 and rows -1 and 0.
        QVERIFY(specimen.prefetch(QRectF(-10.0, -10.0, 270.0, 20.0), 0.5).isOk());
        QCOMPARE(specimen.generatedTileCount(), quint64(8));
        // At 128 um a tile this field needs 782 by 782 tiles against a budget of 64; the count
        // checked last shows that the refusal came before any tile was made.
        QVERIFY(specimen.prefetch(QRectF(0.0, 0.0, 100000.0, 100000.0), 0.5).isError());
        QVERIFY(specimen.prefetch(QRectF(0.0, 0.0, 10.0, 10.0), 0.0).isError());
        QCOMPARE(specimen.generatedTileCount(), quint64(8));
    }

    void oneSharedSpecimenPerSeed()
    {
        const auto first = SimVirtualSpecimen::shared(kSeed);
        // first stays alive during the comparisons, so another specimen cannot reuse its address.
        QCOMPARE(SimVirtualSpecimen::shared(kSeed).get(), first.get());
        QVERIFY(SimVirtualSpecimen::shared(kSeed + 1).get() != first.get());
        QCOMPARE(first->seed(), kSeed);
    }

    void glassBeyondTheExtent()
    {
        SimVirtualSpecimen specimen(kSeed);
        const int level = 5;
        const double tileUm = SimSpecimenTile::kSizeTexels * SimVirtualSpecimen::texelUm(level);
        const qint64 edgeTile = qint64(std::floor(SimVirtualSpecimen::kHalfExtentUm / tileUm));
        // Lies three tiles past the one that holds the edge, so its first texel can serve as the
        // reference for glass.
        const auto outside = specimen.tile(level, edgeTile + 3, 0);
        const auto edge = specimen.tile(level, edgeTile, 0);
        const quint8* glass = outside->row(0);
        for (int y = 0; y < SimSpecimenTile::kSizeTexels; ++y)
            for (int x = 0; x < SimSpecimenTile::kSizeTexels; ++x) {
                QVERIFY(std::equal(glass, glass + 3, outside->row(y) + 3 * x));
                const double xUm =
                    (double(edgeTile) * SimSpecimenTile::kSizeTexels + x + 0.5) * SimVirtualSpecimen::texelUm(level);
                if (xUm > SimVirtualSpecimen::kHalfExtentUm)
                    QVERIFY(std::equal(glass, glass + 3, edge->row(y) + 3 * x));
            }
        // Inside the extent there is more than glass.
        const quint8* first = edge->row(0);
        bool varies = false;
        for (int x = 0; x < 64 && !varies; ++x)
            varies = !std::equal(first, first + 3, edge->row(100) + 3 * x);
        QVERIFY(varies);
        // The index must round down: -1 / 256 is 0 in C++, yet texel -1 lies in tile -1, whose
        // texels run from -256 to -1.
        QCOMPARE(SimVirtualSpecimen::tileIndexOfTexel(-1), qint64(-1));
        QCOMPARE(SimVirtualSpecimen::tileIndexOfTexel(-256), qint64(-1));
        QCOMPARE(SimVirtualSpecimen::tileIndexOfTexel(-257), qint64(-2));
        QCOMPARE(SimVirtualSpecimen::tileIndexOfTexel(255), qint64(0));
    }
};

QTEST_GUILESS_MAIN(TestSimVirtualSpecimen)
#include "tst_SimVirtualSpecimen.moc"
