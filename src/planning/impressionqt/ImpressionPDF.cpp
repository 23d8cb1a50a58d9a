#include "planning/impressionqt/ImpressionPDF.h"

#include <string.h>

#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>
#include <filesystem>

#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Traces/ConversionsTrace.h"
#include "Librairies/ReseauKorvo/CustomCodage.h"
#include "planning/impression/ImpressionUtil.h"
#include "planning/impressionqt/ReecriturePDF.h"
#include "platform/RemplacementFichier.h"

namespace korvo {

namespace {

TPDFKorvo::TTirageMotDePasse& TirageMotDePasse() {
  static TPDFKorvo::TTirageMotDePasse tirage;
  return tirage;
}

std::string TirerMotDePasseProprietaire() {
  if (TirageMotDePasse()) return TirageMotDePasse()();
  return TCustomCodage::GetRandomString(TPDFKorvo::kLongueurMotDePasseProprietaire, false, false, true);
}

void Effacer(std::string& ATexte) {
  if (!ATexte.empty()) explicit_bzero(ATexte.data(), ATexte.size());
  ATexte.clear();
}

// The folder part kept, the name part made a file name.
std::string NomFichierConverti(const std::string& AChemin) {
  const std::filesystem::path chemin(AChemin);
  const std::string nom = ConvertirEnNomFichier(chemin.filename().string());
  return chemin.has_parent_path() ? (chemin.parent_path() / nom).string() : nom;
}

}  // namespace

void JouerEnregistrement(QPainter& APeintre, const TEnregistrementPage& APage) { APage.Jouer(APeintre); }

TPDFKorvo::TPDFKorvo() = default;

TPDFKorvo::~TPDFKorvo() {
  Abandonner();
  Effacer(FUserPassword);
}

void TPDFKorvo::SetTirageMotDePasse(TTirageMotDePasse ATirage) { TirageMotDePasse() = std::move(ATirage); }

void TPDFKorvo::SetSortieFichier(bool ASortieFichier) {
  FSortieFichier = ASortieFichier;
  if (!ASortieFichier) Filename.clear();
}

void TPDFKorvo::SetFluxSortie(TStream* AFlux) {
  Filename.clear();
  FFlux = AFlux;
}

void TPDFKorvo::SetUserPassword(std::string AMotDePasse) {
  Effacer(FUserPassword);
  FUserPassword = std::move(AMotDePasse);
  Effacer(AMotDePasse);
}

void TPDFKorvo::Abandonner() {
  if (FPeintre != nullptr && FPeintre->isActive()) FPeintre->end();
  FPeintre.reset();
  FEcrivain.reset();
  if (FTampon.isOpen()) FTampon.close();
  FTampon.setData(QByteArray());
  FNombrePages = 0;
}

void TPDFKorvo::DebuterDocument() {
  if (DocumentEnCours()) throw EExceptionImpression("Document PDF déjà commencé");
  if (FSortieFichier) {
    if (Filename.empty()) throw EExceptionImpression("Document PDF sans nom de fichier");
    Filename = NomFichierConverti(Filename);
  } else if (FFlux == nullptr) {
    throw EExceptionImpression("Document PDF sans flux de sortie");
  }
  FTampon.setData(QByteArray());
  FTampon.open(QIODevice::WriteOnly);
  FEcrivain = std::make_unique<QPdfWriter>(&FTampon);
  FEcrivain->setCreator(QStringLiteral("Korvo"));
  FEcrivain->setPageMargins(QMarginsF(0, 0, 0, 0));
  FNombrePages = 0;
}

void TPDFKorvo::AjouterPage(const TEnregistrementPage& APage, QSizeF ATailleMm, int32_t AResolution) {
  if (FEcrivain == nullptr) throw EExceptionImpression("Document PDF non commencé");
  const QPageSize taille(ATailleMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
  FEcrivain->setPageLayout(QPageLayout(taille, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
  if (FNombrePages == 0) {
    FEcrivain->setResolution(AResolution);
    FPeintre = std::make_unique<QPainter>(FEcrivain.get());
    if (!FPeintre->isActive()) {
      Abandonner();
      throw EExceptionImpression("Document PDF impossible à commencer");
    }
  } else {
    FEcrivain->newPage();
  }
  FPeintre->save();
  // The writer's resolution is fixed by the first page: a page of another resolution is scaled to it.
  const double echelle = static_cast<double>(FEcrivain->resolution()) / AResolution;
  if (echelle != 1.0) FPeintre->scale(echelle, echelle);
  JouerEnregistrement(*FPeintre, APage);
  FPeintre->restore();
  ++FNombrePages;
}

void TPDFKorvo::TerminerDocument() {
  if (FEcrivain == nullptr) throw EExceptionImpression("Document PDF non commencé");
  if (FPeintre == nullptr) FPeintre = std::make_unique<QPainter>(FEcrivain.get());
  FPeintre->end();
  FPeintre.reset();
  FEcrivain.reset();
  FTampon.close();
  const QByteArray brut = FTampon.data();
  FTampon.setData(QByteArray());
  std::string octets;
  std::string proprietaire;
  try {
    TReecriturePDF reecriture{"Korvo", "Korvo", !SansProtection, &FUserPassword, &proprietaire, ImpressionAutorisee};
    if (!SansProtection) proprietaire = TirerMotDePasseProprietaire();
    octets = ReecrirePDF(std::string(brut.constData(), static_cast<size_t>(brut.size())), reecriture);
    Effacer(proprietaire);
  } catch (const std::exception& e) {
    Effacer(proprietaire);
    FNombrePages = 0;
    throw EExceptionImpression(std::string("Document PDF non réécrit : ") + e.what());
  }
  FNombrePages = 0;
  if (FSortieFichier) {
    std::string erreur;
    if (!plateforme::RemplacerFichierAtomique(Filename, octets, &erreur, 0644, 0755))
      throw EExceptionImpression("Écriture de " + Filename + " impossible : " + erreur);
  } else {
    FFlux->WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  }
}

}  // namespace korvo
