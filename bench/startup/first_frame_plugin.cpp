// The generic plugin that puts a FirstFrameProbe into any Qt program started with
// QT_QPA_GENERIC_PLUGINS=firstframeprobe and this plugin's folder on QT_PLUGIN_PATH.
#include <QGenericPlugin>

#include "bench/startup/first_frame_probe.h"

class FirstFramePlugin : public QGenericPlugin {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "first_frame_probe.json")

 public:
  QObject* create(const QString& /*key*/, const QString& /*parameters*/) override {
    return new FirstFrameProbe;
  }
};

#include "first_frame_plugin.moc"
