#include "CommunProduits/ImportExportEcrans/PressePapiersQt.h"

#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

namespace korvo {

std::u16string TPressePapiersQt::LireTexte() {
  QClipboard* presse = QGuiApplication::clipboard();
  if (!presse) return {};
  const QString texte = presse->text();
  return std::u16string(reinterpret_cast<const char16_t*>(texte.utf16()), static_cast<size_t>(texte.size()));
}

void TPressePapiersQt::EcrireTexte(std::u16string_view ATexte) {
  if (QClipboard* presse = QGuiApplication::clipboard())
    presse->setText(QString(reinterpret_cast<const QChar*>(ATexte.data()), static_cast<qsizetype>(ATexte.size())));
}

namespace {
TPressePapiersQt& Instance() {
  static TPressePapiersQt instance;
  return instance;
}
}  // namespace

void EnregistrerPressePapiersQt() {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) EnregistrerPressePapiers(&Instance());
}

void RetirerPressePapiersQt() { EnregistrerPressePapiers(nullptr); }

}  // namespace korvo
