#pragma once

#include <QStringList>

// Checks the placement of every hours group of dataset 1 with the
// independent verifier while a generation runs: each group at the moment its
// placement is final (its placement progress reaches its maximum), since the
// generator holds only the group in hand. Lives around the Generate click.
// Teachers, rooms and desired courses are not cared about, as the Generate
// tab starts.
class GenerationWatch {
public:
    GenerationWatch();
    ~GenerationWatch();
    GenerationWatch(const GenerationWatch&) = delete;
    GenerationWatch& operator=(const GenerationWatch&) = delete;

    // The groups in the order the generation takes them.
    const QStringList& groups() const { return m_groups; }
    // The groups verified, in order, and every rule their placements broke.
    const QStringList& verified() const { return m_verified; }
    const QStringList& problems() const { return m_problems; }

private:
    QStringList m_groups;
    QStringList m_verified;
    QStringList m_problems;
};
