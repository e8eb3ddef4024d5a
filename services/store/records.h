// What the apps store for an enterprise: JSON texts, kept and handed back verbatim.
#pragma once

#include <QStringList>

namespace tavo::services {

class Database;

/// The numbers of both enumerations are stored.
enum class RecordKind { Schedule, Visit, Bill, Plan, Share, StorefrontPlan, SharedContent };

/// Texts of which an enterprise has one each.
enum class Document {
    Businesses,
    OfficialTags,
    HiddenPlans,
    Storefront,
    StorefrontTags,
    StorefrontOrder,
    StorefrontTime
};

struct Record {
    QString code;
    QString json;
    /// The phone that `Records::ownedBy` finds it under: of a bill or a share.
    QString owner = {};
};

struct StoredPlan {
    QString code;
    QString json;
    bool uploaded = false;
};

/// Writes may be repeated or overtake each other, so a deleted code stays deleted.
class Records {
public:
    explicit Records(Database& database) : database_(database) {}

    /// Does nothing when the code is known.
    void create(RecordKind kind, const QString& enterprise, const Record& record);
    /// Creates or overwrites.
    void save(RecordKind kind, const QString& enterprise, const Record& record);
    void remove(RecordKind kind, const QString& enterprise, const QString& code);

    /// The JSON texts, in the order of creation.
    QStringList all(RecordKind kind, const QString& enterprise) const;
    QStringList ownedBy(RecordKind kind, const QString& enterprise, const QString& owner) const;

    /// Plans reuse their codes: this replaces whatever had the code, deleted or not, with a plan not yet uploaded.
    void createPlan(const QString& enterprise, const QString& code, const QString& json);
    void markPlanUploaded(const QString& enterprise, const QString& code);
    QList<StoredPlan> plans(const QString& enterprise) const;

    /// Empty until it is first set.
    QString document(Document document, const QString& enterprise) const;
    void setDocument(Document document, const QString& enterprise, const QString& text);

private:
    Database& database_;
};

} // namespace tavo::services
