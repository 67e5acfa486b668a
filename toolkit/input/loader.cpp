// SPDX-License-Identifier: MIT
#include "toolkit/input/loader.h"

#include "toolkit/error.h"
#include "toolkit/forms/anchors.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/mainmenu.h"
#include "toolkit/forms/menuitem.h"
#include "toolkit/input/picture.h"
#include "toolkit/input/regularfile.h"
#include "toolkit/platform/application.h"
#include "toolkit/platform/screen.h"
#include "toolkit/platform/translation.h"

#include <QFile>
#include <QFont>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QPointer>
#include <QWidget>
#include <cmath>
#include <limits>

namespace tk {

namespace {

struct ClassEntry
{
    const QMetaObject *meta = nullptr;
    ComponentFactory factory;
};

// The parameters are appended to a handler's name to form the signature of a form method; the
// binder turns that method into a value of the event property.
struct EventType
{
    QByteArray parameters;
    EventBinder binder;
};

// Classes are keyed by the class name that descriptions use, events by the meta type id of an
// event property's type.
struct Registry
{
    QHash<QString, ComponentFactory> classes;
    QHash<int, EventType> events;
};

// A function-local static exists before its first use, so registration calls made at any time find
// the registry ready.
Registry &registry()
{
    static Registry r;
    return r;
}

// The kind of a JSON value, for error texts; the default case covers an undefined value, which is
// what a missing key gives.
QString jsonTypeName(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::Null: return QStringLiteral("null");
    case QJsonValue::Bool: return QStringLiteral("a Boolean");
    case QJsonValue::Double: return QStringLiteral("a number");
    case QJsonValue::String: return QStringLiteral("a string");
    case QJsonValue::Array: return QStringLiteral("an array");
    case QJsonValue::Object: return QStringLiteral("an object");
    default: return QStringLiteral("nothing");
    }
}

// Reader builds one form from one description: names, contexts, created objects and deferred
// references build up across a single read, so each load needs its own Reader.
class Reader
{
public:
    Reader(TForm *form, const QString &source) : m_form(form), m_source(source) {}

    // Properties and components are read first; references are resolved only once every component
    // exists, so a property may name a component declared later; anchors, tab orders and the
    // loaded() calls follow.
    void read(const QByteArray &description)
    {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(description, &error);
        if (error.error != QJsonParseError::NoError)
            fail(QString(), QStringLiteral("not valid JSON at offset %1: %2").arg(error.offset).arg(error.errorString()));
        if (!doc.isObject())
            fail(QString(), QStringLiteral("the description must be an object"));
        const QJsonObject root = doc.object();
        checkKeys(root, {"class", "name", "properties", "components"}, QString());
        const QString className = root.value("class").toString();
        // The class must equal the most derived class name of the form; a missing "class" reads as
        // an empty string and always fails here.
        if (className != QLatin1String(m_form->metaObject()->className()))
            fail(QStringLiteral("/class"), QStringLiteral("describes a %1, not a %2")
                                               .arg(className.isEmpty() ? QStringLiteral("window without class") : className,
                                                    QLatin1String(m_form->metaObject()->className())));
        if (root.contains("name"))
            m_form->setObjectName(root.value("name").toString());
        // The form goes first into m_created, so the final loop clears its loading flag and calls
        // its loaded() before any component's.
        m_form->setLoading(true);
        m_created.append(m_form);
        // The root of every text context: the form's name, or its class name when it has none.
        m_contexts.insert(m_form, m_form->objectName().isEmpty() ? className : m_form->objectName());
        applyProperties(m_form, root.value("properties"), QStringLiteral("/properties"));
        buildComponents(m_form, root.value("components"), QStringLiteral("/components"));
        resolveReferences();
        bindFormMembers();
        for (const Pending &p : std::as_const(m_anchors))
            setAnchors(p.widget, p.anchors);
        applyTabOrders();
        // m_created holds the form, then the components depth-first in description order, so
        // loaded() reaches a parent before its children.
        for (QObject *object : std::as_const(m_created)) {
            if (auto *state = dynamic_cast<ComponentState *>(object)) {
                state->setLoading(false);
                state->loaded();
            }
        }
    }

private:
    // A property that points to an object, held until every component exists; path locates the
    // value for error texts.
    struct Reference
    {
        QPointer<QObject> target;
        QMetaProperty property;
        QString name;
        QString path;
    };
    struct Pending
    {
        QWidget *widget;
        TAnchors anchors;
    };

    // Messages read "source: path: message", for example "main.json: /components/2/class: unknown
    // component class "X""; an empty path drops the middle part.
    [[noreturn]] void fail(const QString &path, const QString &message) const
    {
        throw Error(QStringLiteral("%1: %2%3").arg(m_source, path.isEmpty() ? QString() : path + QStringLiteral(": "), message));
    }

    // Any key outside the allowed list fails with its own path; missing keys are never an error
    // here.
    void checkKeys(const QJsonObject &object, std::initializer_list<const char *> allowed, const QString &path) const
    {
        for (auto it = object.begin(); it != object.end(); ++it) {
            bool known = false;
            for (const char *key : allowed)
                known = known || it.key() == QLatin1String(key);
            if (!known)
                fail(path + QLatin1Char('/') + it.key(), QStringLiteral("unknown key"));
        }
    }

    void buildComponents(QObject *parent, const QJsonValue &list, const QString &path)
    {
        // An absent "components" means no children; any other non-array value is an error.
        if (list.isUndefined())
            return;
        if (!list.isArray())
            fail(path, QStringLiteral("must be an array of components, not %1").arg(jsonTypeName(list)));
        const QJsonArray array = list.toArray();
        for (int i = 0; i < array.size(); ++i) {
            const QString here = QStringLiteral("%1/%2").arg(path).arg(i);
            if (!array.at(i).isObject())
                fail(here, QStringLiteral("a component must be an object"));
            const QJsonObject desc = array.at(i).toObject();
            checkKeys(desc, {"class", "name", "properties", "components"}, here);
            const QString className = desc.value("class").toString();
            const QString name = desc.value("name").toString();
            const auto factory = registry().classes.constFind(className);
            if (factory == registry().classes.constEnd())
                fail(here + QStringLiteral("/class"), QStringLiteral("unknown component class \"%1\"").arg(className));
            // Names are unique across the whole form, not per parent, and may not repeat the
            // form's name; unnamed components are never recorded, so any number of them may exist.
            if (!name.isEmpty() && (m_names.contains(name) || name == m_form->objectName()))
                fail(here + QStringLiteral("/name"), QStringLiteral("a component named %1 exists already").arg(name));

            // Direct children of the form are created in its client area, while parent stays the
            // form for the context and menu checks below.
            QObject *container = parent;
            if (parent == m_form)
                container = m_form->client();
            QObject *component = (*factory)(container);
            // A control placed in a component that is no control (a main menu, a setup supporter)
            // would have no parent window and outlive the window as a stray one of its own.
            if (component->isWidgetType() && !container->isWidgetType()) {
                // The rejected control is deleted before the throw, so it does not stay behind as
                // a child of its non-widget container.
                delete component;
                fail(here, QStringLiteral("a %1 is a control and cannot be placed in %2, a %3, which is not one")
                               .arg(className, parent->objectName(), QLatin1String(parent->metaObject()->className())));
            }
            // A non-widget at the top level (a main menu, say) is moved from the client area to
            // the form itself.
            if (!component->isWidgetType() && parent == m_form)
                component->setParent(m_form);
            component->setObjectName(name);
            // For example, form "Main", menu "MainMenu" and an unnamed third item give the context
            // "Main/MainMenu/2".
            m_contexts.insert(component, m_contexts.value(parent) + QLatin1Char('/') + (name.isEmpty() ? QString::number(i) : name));
            if (!name.isEmpty())
                m_names.insert(name, component);
            // The loading flag is set before any property, so the component receives all its
            // values before loaded() runs.
            if (auto *state = dynamic_cast<ComponentState *>(component))
                state->setLoading(true);
            m_created.append(component);
            // Items are linked into their menu before their properties and children are read, so a
            // sub-item is added to an item that is already placed; ownership stays with the
            // QObject parent.
            if (auto *item = qobject_cast<TMenuItem *>(component)) {
                if (auto *menu = qobject_cast<TMainMenu *>(parent))
                    menu->Items()->Add(item);
                else if (auto *parentItem = qobject_cast<TMenuItem *>(parent))
                    parentItem->Add(item);
                else
                    fail(here, QStringLiteral("a menu item belongs in a main menu or a menu item"));
            }
            // Properties come before children, so each child is built inside a parent that already
            // has its values.
            applyProperties(component, desc.value("properties"), here + QStringLiteral("/properties"));
            buildComponents(component, desc.value("components"), here + QStringLiteral("/components"));
        }
    }

    void applyProperties(QObject *target, const QJsonValue &properties, const QString &path)
    {
        if (properties.isUndefined())
            return;
        if (!properties.isObject())
            fail(path, QStringLiteral("must be an object of property values"));
        const QJsonObject object = properties.toObject();
        // Values are set in a fixed order, whatever the order of the keys: the bounds first, then the
        // class's properties in their declaration order, then the rest (anchors are applied at the end).
        static const QStringList bounds = {"Left", "Top", "Width", "Height"};
        QStringList keys = object.keys();
        // Bounds rank 0 to 3, declared properties 10 plus their meta index (base-class properties
        // first), everything else, such as Visible or Anchors, last; the stable sort keeps the key
        // order within a rank, so {"Caption", "Visible", "Width"} is set as Width, Caption,
        // Visible.
        const auto rank = [&](const QString &key) {
            const int b = bounds.indexOf(key);
            if (b >= 0)
                return b;
            const int index = target->metaObject()->indexOfProperty(key.toLatin1().constData());
            return index >= 0 ? 10 + index : 1000000;
        };
        std::stable_sort(keys.begin(), keys.end(), [&](const QString &a, const QString &b) { return rank(a) < rank(b); });
        for (const QString &key : std::as_const(keys))
            setProperty(target, key, object.value(key), path + QLatin1Char('/') + key);
    }

    int integer(const QJsonValue &value, const QString &path, qint64 lowest = std::numeric_limits<int>::min(),
                qint64 highest = std::numeric_limits<int>::max()) const
    {
        // The value must be a finite, whole JSON number: 3.0 passes and 3.5 fails. The range check
        // comes before the cast to int, so out-of-range numbers never reach it.
        const double number = value.toDouble();
        if (!value.isDouble() || !std::isfinite(number) || number != std::trunc(number))
            fail(path, QStringLiteral("must be a whole number, not %1").arg(jsonTypeName(value)));
        if (number < double(lowest) || number > double(highest))
            fail(path, QStringLiteral("%1 is out of range (%2 to %3)").arg(value.toVariant().toString()).arg(lowest).arg(highest));
        return int(number);
    }

    // Positions and sizes are bounded so that every edge of a control (left + width, top + height,
    // and the same in the parent's coordinates) stays far inside the int range of Qt's geometry: a
    // size is at most the largest a widget may have, a position at most that far from its parent.
    static bool isPosition(const QString &name) { return name == QLatin1String("Left") || name == QLatin1String("Top"); }
    static bool isSize(const QString &name)
    {
        return name == QLatin1String("Width") || name == QLatin1String("Height") || name == QLatin1String("ClientWidth")
            || name == QLatin1String("ClientHeight");
    }
    int geometry(const QString &name, const QJsonValue &value, const QString &path) const
    {
        // Positions may lie from -QWIDGETSIZE_MAX to QWIDGETSIZE_MAX, sizes from 0 to
        // QWIDGETSIZE_MAX.
        if (isPosition(name))
            return integer(value, path, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return integer(value, path, 0, QWIDGETSIZE_MAX);
    }

    // The values that a property of an integer type can hold.
    int integerFor(QMetaType type, const QJsonValue &value, const QString &path) const
    {
        // UInt is capped at the int maximum because integer() returns an int; Long, LongLong and
        // any other type get the full int range.
        switch (type.id()) {
        case QMetaType::UChar: return integer(value, path, 0, std::numeric_limits<quint8>::max());
        case QMetaType::Char:
        case QMetaType::SChar:
            return integer(value, path, std::numeric_limits<qint8>::min(), std::numeric_limits<qint8>::max());
        case QMetaType::Short:
            return integer(value, path, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max());
        case QMetaType::UShort: return integer(value, path, 0, std::numeric_limits<quint16>::max());
        case QMetaType::UInt: return integer(value, path, 0, std::numeric_limits<int>::max());
        default: return integer(value, path);
        }
    }

    QString string(const QJsonValue &value, const QString &path) const
    {
        if (!value.isString())
            fail(path, QStringLiteral("must be a string, not %1").arg(jsonTypeName(value)));
        return value.toString();
    }

    // Each entry is checked on its own, so an error names its index, for example "/Items/3".
    QStringList stringList(const QJsonValue &value, const QString &path) const
    {
        if (!value.isArray())
            fail(path, QStringLiteral("must be an array of strings, not %1").arg(jsonTypeName(value)));
        QStringList list;
        const QJsonArray array = value.toArray();
        for (int i = 0; i < array.size(); ++i)
            list << string(array.at(i), QStringLiteral("%1/%2").arg(path).arg(i));
        return list;
    }

    QFont font(QObject *target, const QJsonValue &value, const QString &path) const
    {
        if (!value.isObject())
            fail(path, QStringLiteral("a font must be an object"));
        const QJsonObject object = value.toObject();
        checkKeys(object, {"Name", "Size", "Style", "Color"}, path);
        auto *widget = qobject_cast<QWidget *>(target);
        // A widget's current font is the starting point, so parts the description leaves out keep
        // their values; other targets start from a default QFont.
        QFont f = widget ? widget->font() : QFont();
        if (object.contains("Name")) {
            f.setFamilies({string(object.value("Name"), path + QStringLiteral("/Name"))});
            // The sans-serif hint is the fallback when the named family is not installed.
            f.setStyleHint(QFont::SansSerif);
        }
        if (object.contains("Size"))
            f.setPointSize(integer(object.value("Size"), path + QStringLiteral("/Size")));
        if (object.contains("Style")) {
            // The list replaces all three flags: ["fsBold"] also turns italic and underline off.
            // An unknown style still fails after the known ones are applied.
            const QStringList styles = stringList(object.value("Style"), path + QStringLiteral("/Style"));
            f.setBold(styles.contains(QStringLiteral("fsBold")));
            f.setItalic(styles.contains(QStringLiteral("fsItalic")));
            f.setUnderline(styles.contains(QStringLiteral("fsUnderline")));
            for (const QString &s : styles)
                if (s != QLatin1String("fsBold") && s != QLatin1String("fsItalic") && s != QLatin1String("fsUnderline"))
                    fail(path + QStringLiteral("/Style"), QStringLiteral("unknown font style %1").arg(s));
        }
        // Color goes into the widget's palette at once, not into the returned font; for a target
        // that is not a widget it is neither applied nor checked.
        if (object.contains("Color") && widget) {
            QPalette palette = widget->palette();
            const QColor color = toQColor(integer(object.value("Color"), path + QStringLiteral("/Color")));
            palette.setColor(QPalette::WindowText, color);
            palette.setColor(QPalette::Text, color);
            widget->setPalette(palette);
        }
        return f;
    }

    QVariant enumValue(const QMetaEnum &e, const QJsonValue &value, const QString &path) const
    {
        bool ok = false;
        int result = 0;
        // Flags take one string or an array, ORed together, so an empty array gives 0; a plain
        // enum takes exactly one key.
        if (e.isFlag()) {
            const QStringList keys = value.isString() ? QStringList{value.toString()} : stringList(value, path);
            for (const QString &key : keys) {
                const int v = e.keyToValue(key.toLatin1().constData(), &ok);
                if (!ok)
                    fail(path, QStringLiteral("%1 is not one of the values of %2").arg(key, QLatin1String(e.name())));
                result |= v;
            }
        } else {
            const QString key = string(value, path);
            result = e.keyToValue(key.toLatin1().constData(), &ok);
            if (!ok)
                fail(path, QStringLiteral("%1 is not one of the values of %2").arg(key, QLatin1String(e.name())));
        }
        return result;
    }

    void setProperty(QObject *target, const QString &name, const QJsonValue &value, const QString &path)
    {
        const QMetaObject *meta = target->metaObject();
        const int index = meta->indexOfProperty(name.toLatin1().constData());
        // A name that is no Qt property may be one of the widget pseudo-properties handled by
        // setWidgetProperty; otherwise it is an error.
        if (index < 0) {
            if (auto *widget = qobject_cast<QWidget *>(target); widget && setWidgetProperty(widget, name, value, path))
                return;
            fail(path, QStringLiteral("%1 has no property %2").arg(QLatin1String(meta->className()), name));
        }
        const QMetaProperty property = meta->property(index);
        if (!property.isWritable())
            fail(path, QStringLiteral("the property %1 cannot be set").arg(name));
        const QMetaType type = property.metaType();
        QVariant v;
        QString from; // the file that the value was read from, for an error about its contents
        // Event properties come first: null sets an empty value of the type, and a string names a
        // form method whose signature is that name followed by the registered parameter list,
        // normalized before lookup.
        if (const auto event = registry().events.constFind(type.id()); event != registry().events.constEnd()) {
            if (value.isNull()) {
                v = QVariant(type);
            } else {
                const QString handler = string(value, path);
                const QByteArray signature = QMetaObject::normalizedSignature((handler.toLatin1() + event->parameters).constData());
                const int methodIndex = m_form->metaObject()->indexOfMethod(signature.constData());
                if (methodIndex < 0)
                    fail(path, QStringLiteral("%1 has no handler %2").arg(QLatin1String(m_form->metaObject()->className()),
                                                                            QString::fromLatin1(signature)));
                v = event->binder(m_form, m_form->metaObject()->method(methodIndex));
            }
        } else if (type.flags() & QMetaType::PointerToQObject) {
            // The reference is only recorded here and written by resolveReferences; null leaves
            // the property unchanged.
            if (!value.isNull())
                m_references.append({target, property, string(value, path), path});
            return;
        } else if (type == QMetaType::fromType<TPictureFile>()) {
            v = QVariant::fromValue(pictureFile(value, path));
            // from puts the file name in front of any error the component raises while accepting
            // the value.
            from = value.toObject().value("file").toString() + QStringLiteral(": ");
        } else if (property.isEnumType()) {
            v = enumValue(property.enumerator(), value, path);
        } else {
            switch (type.id()) {
            case QMetaType::Bool:
                if (!value.isBool())
                    fail(path, QStringLiteral("must be true or false, not %1").arg(jsonTypeName(value)));
                v = value.toBool();
                break;
            case QMetaType::Int:
            case QMetaType::UInt:
            case QMetaType::Short:
            case QMetaType::UShort:
            case QMetaType::UChar:
            case QMetaType::Char:
            case QMetaType::SChar:
            case QMetaType::Long:
            case QMetaType::LongLong:
                // Names of bounds keep the geometry ranges even when the class declares them as
                // properties; other integers get the range of their type, and convert then
                // produces the property's own type.
                v = QVariant(isPosition(name) || isSize(name) ? geometry(name, value, path) : integerFor(type, value, path));
                if (!v.convert(type))
                    fail(path, QStringLiteral("the value does not fit the property %1").arg(name));
                break;
            case QMetaType::Double:
            case QMetaType::Float:
                if (!value.isDouble())
                    fail(path, QStringLiteral("must be a number, not %1").arg(jsonTypeName(value)));
                v = value.toDouble();
                break;
            // Strings and string-list entries are translated through text() before they are
            // written.
            case QMetaType::QString: v = text(target, name, string(value, path)); break;
            case QMetaType::QStringList: {
                QStringList list = stringList(value, path);
                for (QString &entry : list)
                    entry = text(target, name, entry);
                v = list;
                break;
            }
            case QMetaType::QFont: v = font(target, value, path); break;
            case QMetaType::QByteArray:
                // A byte-array property takes the whole contents of the named file.
                v = fileContents(value, path);
                from = value.toObject().value("file").toString() + QStringLiteral(": ");
                break;
            default:
                fail(path, QStringLiteral("the property %1 has a type (%2) that descriptions cannot set")
                               .arg(name, QLatin1String(type.name())));
            }
        }
        // A value that the component refuses (a damaged picture file, say) is a fault of the
        // description at this place.
        bool written = false;
        // The write may throw; Error and std::exception are both turned into a located description
        // error, with the file name first where one was read.
        try {
            written = property.write(target, v);
        } catch (const Error &e) {
            fail(path, from + e.message());
        } catch (const std::exception &e) {
            fail(path, from + QString::fromUtf8(e.what()));
        }
        // A write that returns false without throwing is refused too.
        if (!written)
            fail(path, QStringLiteral("the value was not accepted"));
    }

    // A declared text in the user's language, with the component's path as the context. A class
    // names the string properties that are no text to translate (product and company names) in its
    // class information "tkUntranslated".
    QString text(QObject *target, const QString &property, const QString &source) const
    {
        // The class infos of base classes are searched as well; any "tkUntranslated" entry listing
        // the property, separated by spaces, keeps the text as written.
        const QMetaObject *meta = target->metaObject();
        for (int i = meta->classInfoCount() - 1; i >= 0; --i)
            if (qstrcmp(meta->classInfo(i).name(), "tkUntranslated") == 0
                && QString::fromLatin1(meta->classInfo(i).value()).split(QLatin1Char(' ')).contains(property))
                return source;
        const QString translated = tk::translateDeclared(m_contexts.value(target), property, source);
        const int index = meta->indexOfProperty(property.toLatin1().constData());
        // Only plain string properties record their source text; string-list entries and hints are
        // translated without it.
        if (translated != source && index >= 0 && meta->property(index).metaType() == QMetaType::fromType<QString>())
            tk::setSourceText(target, property.toLatin1().constData(), source);
        return translated;
    }

    // The file that a {"file": path} value names, refused with its place when something is there
    // that is not a regular file.
    QString fileOf(const QJsonValue &value, const QString &path) const
    {
        // Only {"file": string} is accepted; other keys in the object are ignored. A missing file
        // passes here and fails later when it is opened or read.
        if (!value.isObject() || !value.toObject().value("file").isString())
            fail(path, QStringLiteral("must be {\"file\": path}"));
        const QString file = value.toObject().value("file").toString();
        if (tk::fileKind(file) == tk::FileKind::Other)
            fail(path, QStringLiteral("%1 is not a file").arg(file));
        return file;
    }

    QByteArray fileContents(const QJsonValue &value, const QString &path) const
    {
        const QString file = fileOf(value, path);
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            fail(path, QStringLiteral("cannot read %1: %2").arg(file, f.errorString()));
        // A relative name is resolved by QFile against the current working directory.
        return f.readAll();
    }

    // A picture file with the higher-resolution twins that lie beside it (board@2x.jpg).
    TPictureFile pictureFile(const QJsonValue &value, const QString &path) const
    {
        const QString file = fileOf(value, path);
        try {
            return TPictureFile::Read(file);
        } catch (const Error &e) {
            // Read errors are reported with the place in the description and the file name.
            fail(path, file + QStringLiteral(": ") + e.message());
        }
    }

    bool setWidgetProperty(QWidget *widget, const QString &name, const QJsonValue &value, const QString &path)
    {
        // The bounds change a copy of the geometry that is written back at the end: Left and Top
        // move the control and keep its size, Width and Height keep its position.
        QRect g = widget->geometry();
        if (name == QLatin1String("Left")) {
            g.moveLeft(geometry(name, value, path));
        } else if (name == QLatin1String("Top")) {
            g.moveTop(geometry(name, value, path));
        } else if (name == QLatin1String("Width")) {
            g.setWidth(geometry(name, value, path));
        } else if (name == QLatin1String("Height")) {
            g.setHeight(geometry(name, value, path));
        } else if (name == QLatin1String("Visible")) {
            if (!value.isBool())
                fail(path, QStringLiteral("must be true or false"));
            widget->setVisible(value.toBool());
            return true;
        } else if (name == QLatin1String("Enabled")) {
            if (!value.isBool())
                fail(path, QStringLiteral("must be true or false"));
            widget->setEnabled(value.toBool());
            return true;
        } else if (name == QLatin1String("TabOrder")) {
            // TabOrder is kept as a dynamic property, read by applyTabOrders once all widgets
            // exist.
            widget->setProperty("TabOrder", integer(value, path));
            return true;
        } else if (name == QLatin1String("Hint")) {
            widget->setToolTip(text(widget, name, string(value, path)));
            return true;
        } else if (name == QLatin1String("Anchors")) {
            const QMetaEnum e = QMetaEnum::fromType<TAnchors>();
            // Anchors are only recorded here; read applies them after every component is built.
            m_anchors.append({widget, TAnchors(enumValue(e, value, path).toInt())});
            return true;
        } else if (name == QLatin1String("Align")) {
            const QMetaEnum e = QMetaEnum::fromType<TAlign>();
            setAlign(widget, TAlign(enumValue(e, value, path).toInt()));
            return true;
        } else {
            return false;
        }
        widget->setGeometry(g);
        return true;
    }

    void resolveReferences()
    {
        for (const Reference &r : std::as_const(m_references)) {
            // An empty name never matches the form; it fails as "no component named" unless a
            // component of that name was recorded.
            QObject *referenced = r.name == m_form->objectName() && !r.name.isEmpty() ? m_form : m_names.value(r.name);
            if (!referenced)
                fail(r.path, QStringLiteral("no component named %1").arg(r.name));
            const QMetaObject *wanted = r.property.metaType().metaObject();
            if (wanted && !referenced->metaObject()->inherits(wanted))
                fail(r.path, QStringLiteral("%1 is a %2, not a %3")
                                 .arg(r.name, QLatin1String(referenced->metaObject()->className()), QLatin1String(wanted->className())));
            // The variant is built from the address of the pointer, so it holds the pointer typed
            // as the property expects.
            QVariant v(r.property.metaType(), &referenced);
            if (!r.property.write(r.target, v))
                fail(r.path, QStringLiteral("the reference was not accepted"));
        }
    }

    // The window class holds a reference to each named component that it declares as a property.
    void bindFormMembers()
    {
        const QMetaObject *meta = m_form->metaObject();
        // Only properties the window class adds beyond TForm's own count; each one of pointer type
        // must match a named component of a fitting class, else the load fails.
        for (int i = TForm::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            if (!(property.metaType().flags() & QMetaType::PointerToQObject))
                continue;
            QObject *component = m_names.value(QLatin1String(property.name()));
            if (!component)
                fail(QStringLiteral("/components"), QStringLiteral("%1 expects a component named %2")
                                                        .arg(QLatin1String(meta->className()), QLatin1String(property.name())));
            const QMetaObject *wanted = property.metaType().metaObject();
            if (wanted && !component->metaObject()->inherits(wanted))
                fail(QStringLiteral("/components"), QStringLiteral("%1 must be a %2")
                                                        .arg(QLatin1String(property.name()), QLatin1String(wanted->className())));
            property.write(m_form, QVariant(property.metaType(), &component));
        }
    }

    void applyTabOrders()
    {
        // Only widgets with a TabOrder and a parent widget take part, grouped by that parent.
        QHash<QWidget *, QList<QWidget *>> byParent;
        for (QObject *object : std::as_const(m_created))
            if (auto *w = qobject_cast<QWidget *>(object); w && w->property("TabOrder").isValid() && w->parentWidget())
                byParent[w->parentWidget()].append(w);
        for (QList<QWidget *> &list : byParent) {
            // Stable sort: orders A=2, B=0, C=2 give B, A, C, with ties kept in creation order;
            // each pair is then chained.
            std::stable_sort(list.begin(), list.end(), [](QWidget *a, QWidget *b) {
                return a->property("TabOrder").toInt() < b->property("TabOrder").toInt();
            });
            for (int i = 1; i < list.size(); ++i)
                QWidget::setTabOrder(list.at(i - 1), list.at(i));
        }
    }

    TForm *m_form;
    QString m_source;
    // Only named components, keyed by name; the form itself is not in it.
    QHash<QString, QObject *> m_names;
    QHash<const QObject *, QString> m_contexts; // a component's path of names, the context of its texts
    QList<QObject *> m_created;
    QList<Reference> m_references;
    QList<Pending> m_anchors;
};

} // namespace

void registerClass(const char *className, ComponentFactory factory)
{
    // A second registration under the same name replaces the first factory.
    registry().classes.insert(QString::fromLatin1(className), std::move(factory));
}

bool isClassRegistered(const QString &className) { return registry().classes.contains(className); }

void registerEventType(QMetaType eventType, const char *parameters, EventBinder binder)
{
    // Keyed by the type's id, so registering a type again replaces its parameters and binder.
    registry().events.insert(eventType.id(), {QByteArray(parameters), std::move(binder)});
}

void loadForm(TForm *form, const QByteArray &description, const QString &source)
{
    // If the read throws, OnCreate never runs and the error propagates; components created so far
    // stay under the form.
    Reader(form, source).read(description);
    if (form->OnCreate) {
        // OnCreate runs after every loaded() call, through a copy of the handler.
        const TNotifyEvent handler = form->OnCreate;
        TApplication::guard([&] { handler(form); });
    }
}

// A best-effort warm-up: an unreadable file returns at once, invalid JSON gives an empty object
// that visits nothing, and decode errors are dropped.
void decodePicturesAhead(const QString &path, const QString &platform, const QString &display)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonDocument description = QJsonDocument::fromJson(file.readAll());
    prepareDevicePixelRatioGuess(display); // the decodes guess on their own threads
    // Held in a std::function so the lambda can call itself for nested components.
    const std::function<void(const QJsonObject &)> visit = [&](const QJsonObject &component) {
        const QJsonObject properties = component.value(QLatin1String("properties")).toObject();
        for (auto it = properties.begin(); it != properties.end(); ++it) {
            // Only property values that are objects with a string "file" are taken as pictures;
            // the component's class is not checked.
            const QJsonValue name = it.value().toObject().value(QLatin1String("file"));
            if (!name.isString())
                continue;
            // The variant for the device pixel ratio that the environment announces: the screen is
            // not known yet, and when the guess is wrong the load decodes its variant itself.
            // Regular files only: a device or a pipe could be read for ever (the load refuses them
            // with their place; their twins are left out).
            if (tk::fileKind(name.toString()) != tk::FileKind::Regular)
                continue;
            try {
                // The platform is captured by value, since the ratio callback may run later on
                // another thread.
                TPicture::DecodeAhead(TPictureFile::Read(name.toString(), false), [platform] { return expectedDevicePixelRatio(platform); });
            } catch (const Error &) {
            }
        }
        for (const QJsonValue child : component.value(QLatin1String("components")).toArray())
            visit(child.toObject());
    };
    visit(description.object());
}

// The path serves as the source in every error message of the load.
void loadFormFile(TForm *form, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("%1: cannot read the description: %2").arg(path, file.errorString()));
    loadForm(form, file.readAll(), path);
}

} // namespace tk
