#include "Librairies/ComposantsTransitoires/GuidePratique.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUrlQuery>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QApplication>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/InformationApplication.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/LibrairiesKorvo/Registre.h"

namespace korvo {

namespace {

TOuvreurDocuments& Ouvreur() {
  static TOuvreurDocuments ouvreur;
  return ouvreur;
}

bool Ouvrir(const QUrl& AAdresse) {
  if (Ouvreur()) return Ouvreur()(AAdresse);
  return QDesktopServices::openUrl(AAdresse);
}

bool AvecAffichage(std::string_view AAction) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) return true;
  JournaliserEchec("Application", AAction, "aucun affichage", TGraviteEchec::Avertissement);
  return false;
}

}  // namespace

TInfosGuidePratique InfosGuidePratique(IInformationApplication& AInfos) {
  TInfosGuidePratique r;
  r.Produit = AInfos.GetNomAffichage();
  // "<product> <year>": the year goes.
  const size_t blanc = r.Produit.find_last_of(' ');
  if (blanc != std::string::npos && blanc + 1 < r.Produit.size()) {
    bool annee = true;
    for (size_t i = blanc + 1; i < r.Produit.size(); ++i)
      annee = annee && std::isdigit(static_cast<unsigned char>(r.Produit[i]));
    if (annee) r.Produit.resize(blanc);
  }
  r.Version = AInfos.GetVersion();
  return r;
}

std::string CleGuidePratique(const TInfosGuidePratique& AInfos) {
  std::string langue = AInfos.Langue;
  for (char& c : langue) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return "Software\\Korvo\\" + AInfos.Produit + " Documentation " + AInfos.Edition + "\\" + langue;
}

std::string HoteDocumentation() {
  TRegistre registre;
  std::string hote = registre.LireClef("Software\\Korvo", "HoteDocumentation");
  return hote.empty() ? std::string("www.korvo.fr") : hote;
}

bool CheminGuidePratique(const TInfosGuidePratique& AInfos, std::string& AChemin) {
  TRegistre registre;
  AChemin = registre.LireClef(CleGuidePratique(AInfos), kValeurGuidePratique);
  if (AChemin.empty()) return false;
  std::error_code erreur;
  return std::filesystem::is_regular_file(std::filesystem::path(AChemin), erreur);
}

QUrl AdresseManuelEnLigne(const TInfosGuidePratique& AInfos) {
  QUrl adresse;
  adresse.setScheme(QStringLiteral("https"));
  adresse.setHost(QString::fromStdString(HoteDocumentation()));
  adresse.setPath(QString::fromStdString(LireChaine(GuidePratique_RS_PageDocumentation)));
  QUrlQuery requete;
  const auto ajouter = [&](const char* ACle, const std::string& AValeur) {
    requete.addQueryItem(QString::fromLatin1(ACle),
                         QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(AValeur))));
  };
  ajouter("produit", AInfos.Produit);
  ajouter("lg", AInfos.Langue);
  ajouter("page", "Exe-Manuel");
  ajouter("version", TypeVersion::Create(AInfos.Version, 4).EnChaine("."));
  adresse.setQuery(requete);
  return adresse;
}

void SetOuvreurDocuments(TOuvreurDocuments AOuvreur) { Ouvreur() = std::move(AOuvreur); }

bool OuvrirDocument(QWidget*, const std::string& AChemin) {
  if (!AvecAffichage("Ouverture d'un document")) return false;
  return Ouvrir(QUrl::fromLocalFile(QString::fromStdString(AChemin)));
}

bool OuvrirManuelEnLigne(QWidget*, const TInfosGuidePratique& AInfos) {
  if (!AvecAffichage("Ouverture du manuel en ligne")) return false;
  return Ouvrir(AdresseManuelEnLigne(AInfos));
}

bool OuvrirGuidePratique(const TInfosGuidePratique& AInfos, QWidget* AFenetre) {
  if (!AvecAffichage("Ouverture du guide pratique")) return false;
  std::string chemin;
  if (CheminGuidePratique(AInfos, chemin)) return OuvrirDocument(AFenetre, chemin);
  const std::string question = Format(GuidePratique_RS_InstallerLaDocumentation, {AInfos.Produit});
  if (AfficherMessageSimple(true, question, "", GenreMessageConfirmation, BoutonOui | BoutonNon) != 6) return false;
  return OuvrirManuelEnLigne(AFenetre, AInfos);
}

}  // namespace korvo
