/*
 * Gives the preferences tests a settings model over a real plist in a temporary folder, with fakes
 * for the login service, the alerts and the disk-access probe. A test builds an environment, opens
 * a view on model() or services(), acts on it, then checks the recorded calls or the file, which
 * stored() reads afresh. The scripted probe is separate from the environment: it is installed
 * through a static setter and lasts as long as its object.
 */
#pragma once

#include <QTemporaryDir>
#include <QVariantMap>

#include <memory>
#include <vector>

#include "foundation/settings/PlistStorageObservableImplementation.h"
#include "foundation/settings/UserDefaultsPlistStorage.h"
#include "platform/core/UserDefaults.h"
#include "preferences/access/GrantAccessFactory.h"
#include "preferences/general/PreferencesServices.h"
#include "preferences/login/HelperAppLoginSwitch.h"
#include "preferences/login/LoginItemService.h"
#include "preferences/settings/PreferencesModel.h"

// A login-item service that can be told to fail, with what it was asked.
struct FakeLoginItems : preferences::LoginItemService, preferences::HelperAppLoginSwitch {
    bool appInOlderList = false;
    bool launcherEnabled = false;
    bool fails = false;
    int toggles = 0;
    std::vector<bool> requests;

    bool isLaunchAtStartup() const override { return appInOlderList; }
    void toggleLaunchAtLoginValueWithoutHelperApp() override
    {
        ++toggles;
        appInOlderList = !appInOlderList;
    }
    // A failing request is still recorded, but launcherEnabled keeps its old value and the block
    // runs before this call returns.
    void setIsEnabledForHelperApp(bool enabled, const preferences::LoginItemService::FailedBlock& failed) override
    {
        requests.push_back(enabled);
        if (fails) {
            if (failed)
                failed();
            return;
        }
        launcherEnabled = enabled;
    }
    bool isEnabledToAutoLaunchWithHelperApp() const override { return launcherEnabled; }
};

struct ShownAlert {
    QString message, informative, button;
};

// A settings model and a store of their own in a temporary folder, a fake login service and a
// record of the alerts shown. `stored` is written before the model exists.
class PreferencesEnvironment {
public:
    explicit PreferencesEnvironment(const QVariantMap& stored = {})
    {
        m_defaults = std::make_shared<platform::UserDefaults>(m_dir.filePath(QStringLiteral("prefs.plist")));
        for (auto it = stored.begin(); it != stored.end(); ++it)
            m_defaults->setObject(it.value(), it.key());
        // Puts the seeded values on disk, so stored() can find them even if the model writes
        // nothing.
        m_defaults->synchronize();
        m_model = std::make_unique<preferences::PreferencesModel>(
            foundation::PlistStorageObservableImplementation::create(
                std::make_shared<foundation::UserDefaultsPlistStorage>(m_defaults)),
            &loginItems);
    }

    // The result holds raw pointers and a callback into this object, so it must not outlive the
    // environment.
    preferences::PreferencesServices services()
    {
        preferences::PreferencesServices s;
        s.model = m_model.get();
        s.loginItems = &loginItems;
        s.defaults = m_defaults.get();
        s.showAlert = [this](const QString& m, const QString& i, const QString& b) { alerts.push_back({m, i, b}); };
        return s;
    }
    preferences::PreferencesModel& model() { return *m_model; }
    platform::UserDefaults& defaults() { return *m_defaults; }
    // What the file on disk holds now.
    QVariant stored(const QString& key) const
    {
        // A second UserDefaults on the same path looks at the file, not at what m_defaults holds
        // in memory.
        return platform::UserDefaults(m_dir.filePath(QStringLiteral("prefs.plist"))).object(key);
    }

    // Declared before m_model and so destroyed after it, because the model is given a pointer to
    // this service.
    FakeLoginItems loginItems;
    std::vector<ShownAlert> alerts;

private:
    // Comes before m_defaults, whose path lies in this folder; the folder is removed after the
    // store is gone.
    QTemporaryDir m_dir;
    std::shared_ptr<platform::UserDefaults> m_defaults;
    std::unique_ptr<preferences::PreferencesModel> m_model;
};

// The access tab sees the scripted probe while one of these lives.
class ScriptedAccess {
public:
    explicit ScriptedAccess(preferences::GrantAccessFactory::Inputs inputs = readable()) { set(std::move(inputs)); }
    // An empty provider ends the scripting. With two of these alive, the first to go ends it for
    // both.
    ~ScriptedAccess() { preferences::GrantAccessFactory::setInputsProviderForTesting({}); }
    void set(preferences::GrantAccessFactory::Inputs inputs)
    {
        preferences::GrantAccessFactory::setInputsProviderForTesting([inputs] { return inputs; });
    }
    static preferences::GrantAccessFactory::Inputs readable() { return {}; }

private:
};

// build/test-output/<name>.png
QString writeTestImage(const QImage& image, const QString& name);
