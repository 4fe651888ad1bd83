#pragma once

#include "SimHash.h"

#include <QtGlobal>
#include <functional>
#include <future>
#include <list>
#include <memory>
#include <mutex>
#include <unordered_map>

// Names a tile: a scale (a specimen level, or the bits of a pixel size), a variant at that scale, and the
// tile's column and row.
struct SimTileKey
{
    quint64 scale = 0;
    quint64 variant = 0;
    qint64 x = 0;
    qint64 y = 0;

    bool operator==(const SimTileKey& other) const
    {
        return scale == other.scale && variant == other.variant && x == other.x && y == other.y;
    }
};

// Tiles by key, made on first request and dropped least recently used first once their bytes exceed the
// budget. A tile being made is not dropped; a second request for it waits for the first instead of
// making it again. Tiles handed out stay alive with their users after they are dropped from the cache.
// Thread-safe.
template <typename TileType>
class SimTileCache
{
public:
    using Tile = std::shared_ptr<const TileType>;
    using Maker = std::function<Tile(const SimTileKey&)>;

    explicit SimTileCache(std::size_t budgetBytes) : m_budgetBytes(budgetBytes) {}

    // The tile for the key, made by maker (outside the lock) when the cache lacks it. An exception of the
    // maker reaches every caller waiting for that tile, and the key is made again on the next request.
    Tile get(const SimTileKey& key, const Maker& maker)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        auto found = m_entries.find(key);
        if (found != m_entries.end()) {
            m_recent.splice(m_recent.begin(), m_recent, found->second.recent);
            std::shared_future<Tile> pending = found->second.tile;
            lock.unlock();
            return pending.get();
        }
        std::promise<Tile> promise;
        Entry entry;
        entry.tile = promise.get_future().share();
        m_recent.push_front(key);
        entry.recent = m_recent.begin();
        entry.serial = ++m_nextSerial;
        const quint64 serial = entry.serial;
        m_entries.emplace(key, entry);
        ++m_madeCount;
        lock.unlock();

        Tile tile;
        try {
            tile = maker(key);
        } catch (...) {
            promise.set_exception(std::current_exception());
            finish(key, serial, false);
            throw;
        }
        promise.set_value(tile);
        finish(key, serial, true);
        return tile;
    }

    std::size_t budgetBytes() const { return m_budgetBytes; }
    std::size_t cachedBytes() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_bytes;
    }
    quint64 madeCount() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_madeCount;
    }
    // Drops every finished tile.
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            if (it->second.ready) {
                m_recent.erase(it->second.recent);
                it = m_entries.erase(it);
                m_bytes -= TileType::byteSize();
            } else {
                ++it;
            }
        }
    }

private:
    struct KeyHash
    {
        std::size_t operator()(const SimTileKey& key) const
        {
            return std::size_t(SimHash::point(SimHash::combine(key.scale, key.variant), key.x, key.y));
        }
    };
    struct Entry
    {
        std::shared_future<Tile> tile;
        typename std::list<SimTileKey>::iterator recent;
        bool ready = false;
        quint64 serial = 0;
    };

    void finish(const SimTileKey& key, quint64 serial, bool made)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto found = m_entries.find(key);
        // Cleared and asked for again meanwhile: the newer entry is not this one.
        if (found == m_entries.end() || found->second.serial != serial)
            return;
        if (!made) {
            m_recent.erase(found->second.recent);
            m_entries.erase(found);
            return;
        }
        found->second.ready = true;
        m_bytes += TileType::byteSize();
        evictOverBudget();
    }

    void evictOverBudget()
    {
        auto candidate = m_recent.end();
        while (m_bytes > m_budgetBytes && candidate != m_recent.begin()) {
            --candidate;
            auto found = m_entries.find(*candidate);
            if (!found->second.ready)
                continue;
            // The most recent tile stays even when the budget holds less than one tile.
            if (candidate == m_recent.begin())
                break;
            candidate = m_recent.erase(candidate);
            m_entries.erase(found);
            m_bytes -= TileType::byteSize();
        }
    }

    const std::size_t m_budgetBytes;
    mutable std::mutex m_mutex;
    std::unordered_map<SimTileKey, Entry, KeyHash> m_entries;
    // Most recently used first.
    std::list<SimTileKey> m_recent;
    std::size_t m_bytes = 0;
    quint64 m_madeCount = 0;
    quint64 m_nextSerial = 0;
};
