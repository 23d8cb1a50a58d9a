#include "ServeurGraphique/Demarrage/ApplicationCommuneKorvo.h"

#include <gnu/libc-version.h>

#include <charconv>

#include "Librairies/LibrairiesKorvo/DictionnaireExtensions.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Xml/DocumentXml.h"
#include "Librairies/ReseauKorvo/I_ConsultationEtatModeExclusif.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "bases/ServiceVerifiables.h"
#include "http/soap/FormatageResultat.h"
#include "serialisation/Resultat.h"

namespace korvo {

namespace {

constexpr int kMajeureMinimale = 2;
constexpr int kMineureMinimale = 36;
constexpr const char* kEspaceVerification = "urn:korvo:verification-xml";

bool LireNombre(std::string_view& texte, int& valeur) {
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  if (erreur != std::errc()) return false;
  texte.remove_prefix(static_cast<size_t>(fin - texte.data()));
  return true;
}

}  // namespace

std::string MessageVersionSysteme(std::string_view version) {
  int majeure = 0;
  int mineure = 0;
  if (!LireNombre(version, majeure) || version.empty() || version.front() != '.') return {};
  version.remove_prefix(1);
  if (!LireNombre(version, mineure)) return {};
  if (majeure > kMajeureMinimale || (majeure == kMajeureMinimale && mineure >= kMineureMinimale)) return {};
  return LireChaine(ApplicationCommuneKorvo_RS_SystemeTropAncien);
}

void VerifierCoucheXml() {
  try {
    std::string texte;
    {
      TDocumentXml document;
      document.SetDeclaration(true, "UTF-8");
      TNoeudXml racine = document.CreerElement("racine");
      document.SetRacine(racine);
      TNoeudXml element = document.CreerElement("element");
      element.SetAttribut("xmlns", kEspaceVerification);
      element.SetTexte("valeur");
      racine.AjouterEnfant(element);
      texte = document.Xml();
    }
    const std::unique_ptr<TDocumentXml> relu = TDocumentXml::Charger(texte);
    relu->AjouterEspaceDeNoms("truc", kEspaceVerification);
    for (const char* chemin : {"//truc:element/text()", "//*[name()='element']/text()"}) {
      const TNoeudXml noeud = relu->Noeud().SelectionnerUn(chemin);
      if (!noeud || noeud.Valeur() != "valeur") throw Exception(ApplicationCommuneKorvo_RS_ErreurSelectionXml);
    }
  } catch (const std::exception&) {
    throw Exception(ApplicationCommuneKorvo_RS_XmlIntrouvable);
  }
}

TApplicationDBKorvo::TApplicationDBKorvo() {
  if (TServiceVerifiables* service = TSingletonVerifiables::GetService(true))
    service->GetSurErreurService()->Ajouter(TMethode<TypeProcSurErreurService>(
        this, [this](const TRef<IInterface>& erreur) { GererErreurVerification(erreur); }));
}

TApplicationDBKorvo::~TApplicationDBKorvo() {
  if (TServiceVerifiables* service = TSingletonVerifiables::GetService(false))
    service->GetSurErreurService()->Enlever(TMethode<TypeProcSurErreurService>(this, nullptr));
}

void TApplicationDBKorvo::GererErreurVerification(const TRef<IInterface>&) {}

void TApplicationCommuneKorvo::GererErreurVerification(const TRef<IInterface>& erreur) {
  TRef<IResultat> resultat = Supports<IResultat>(erreur.get());
  AfficherMessage(LireChaine(ApplicationCommuneKorvo_RS_TitreErreurBase), FormaterResultat(resultat.get()));
}

std::string TApplicationCommuneKorvo::NomAffichage() { return {}; }

void TApplicationCommuneKorvo::VerifierVersionSysteme() {
  const std::string message = MessageVersionSysteme(gnu_get_libc_version());
  if (!message.empty()) throw Exception(message);
}

void TApplicationCommuneKorvo::VerifierXml() { VerifierCoucheXml(); }

bool TApplicationCommuneKorvo::EnModeExclusif(int32_t genre) {
  TRef<IConsultationEtatModeExclusif> etat = Supports<IConsultationEtatModeExclusif>(
      TSingletonDictionnaireExtensions::GetExtension(IConsultationEtatModeExclusif::IID).get());
  switch (genre) {
    case 0:
      return static_cast<bool>(etat);
    case 1:
      return etat && etat->ModeExclusifLocal();
    case 2:
      return etat && etat->EstEnModeExclusif() && !etat->ModeExclusifLocal();
    default:
      return false;
  }
}

bool TApplicationCommuneKorvo::Autorise(int32_t sujet) { return Autorise(sujet, 0, 1); }

bool TApplicationCommuneKorvo::Autorise(int32_t, int32_t, int32_t) { return true; }

void TApplicationCommuneKorvo::NotifierOccupation(bool) {}

void TApplicationCommuneKorvo::Initialiser() {
  TApplicationDBKorvo::Initialiser();
  VerifierVersionSysteme();
  VerifierXml();
  TSingletonDictionnaireExtensions::AjouterExtension(
      IGestionnaireInterlocuteurs::IID, TRef<IInterface>(CreerRef<TGestionnaireInterlocuteurs>(true)).get());
}

void TApplicationCommuneKorvo::Demarrer() {
  TApplicationDBKorvo::Demarrer();
  if (!TSingletonDictionnaireExtensions::GetExtension(IModeCommit::IID))
    TSingletonDictionnaireExtensions::AjouterExtension(IModeCommit::IID,
                                                       TRef<IInterface>(CreerRef<TModeCommitApplication>()).get());
}

void TApplicationCommuneKorvo::Terminer() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
  TApplicationDBKorvo::Terminer();
}

TApplicationCommuneKorvo& GetApplicationCommuneKorvo() {
  auto* application = dynamic_cast<TApplicationCommuneKorvo*>(&GetInstanceApplicationKorvo());
  if (!application) throw EInvalidCast("TApplicationCommuneKorvo");
  return *application;
}

}  // namespace korvo
