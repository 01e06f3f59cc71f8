/*
 * Replaces the system locale in tests: query() answers with an invalid QVariant, so QLocale takes
 * its data from fallbackLocale().
 */
#ifndef TESSARYN_TESTSYSTEMLOCALE_H
#define TESSARYN_TESTSYSTEMLOCALE_H

#include <QLocale>
#include <private/qlocale_p.h>

#include <memory>

// Makes QLocale::system() answer the given locale for as long as it lives.
class TestSystemLocale : public QSystemLocale
{
public:
    explicit TestSystemLocale(const QString &name)
        : m_locale(name)
    {
    }

    QVariant query(QueryType, QVariant &&) const override
    {
        return {};
    }

    QLocale fallbackLocale() const override
    {
        return m_locale;
    }

    static void set(const QString &name)
    {
        static std::unique_ptr<TestSystemLocale> current;
        // The old instance is destroyed before the new one registers itself, so the two never
        // overlap.
        current.reset();
        current = std::make_unique<TestSystemLocale>(name);
    }

private:
    QLocale m_locale;
};

#endif
