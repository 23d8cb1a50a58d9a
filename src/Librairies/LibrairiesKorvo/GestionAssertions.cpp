#include "Librairies/LibrairiesKorvo/GestionAssertions.h"

#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>

#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "Librairies/LibrairiesKorvo/OptionsLibrairies.h"
#include "platform/Debogueur.h"
#include "platform/JournalSysteme.h"

namespace korvo {

namespace {

void EchecStandard(const std::string& message, const char* fichier, int32_t ligne, uintptr_t) {
  throw EAssertionFailed(message + " (" + (fichier ? fichier : "") + ", ligne " + std::to_string(ligne) + ")");
}

std::atomic<TGestionnaireAssertion> gGestionnaire{&EchecStandard};

struct TEtat {
  std::mutex Verrou;
  TGestionnaireAssertion Precedent = nullptr;  // saved at installation
  std::set<uintptr_t> ToujoursIgnorees;
  int NiveauDialogue = 0;
  TAfficheurDialogueAssertion Afficheur;
};

TEtat& Etat() {
  static TEtat etat;
  return etat;
}

int DialogueParDefaut(const TDialogueAssertion& dialogue) {
  std::string texte = dialogue.Titre + " | " + dialogue.Texte;
  for (char& c : texte)
    if (c == '\n' || c == '\r') c = ' ';
  plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Erreur, texte);
  return 0;
}

// A break asked for: in the debugger when one is attached; otherwise the process ends with a core dump.
void Arreter(const std::string& message, const char* fichier, int32_t ligne) {
  if (plateforme::DebogueurPresent()) {
    plateforme::PointArret();
    return;
  }
  plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Erreur,
                                   "Assertion non valide " + std::string(fichier ? fichier : "") + "(" +
                                       std::to_string(ligne) + ") :" + message +
                                       " - Aucun débugger n'a été détecté : arrêt avec image mémoire");
  plateforme::ArretAvecCoreDump();
}

void GestionnaireKorvo(const std::string& message, const char* fichier, int32_t ligne, uintptr_t adresse) {
  TEtat& etat = Etat();
  switch (OptionsLibrairies().assertions.asm_int_3) {
    case TypeOptionAssert::cAssertStd: {
      TGestionnaireAssertion precedent;
      {
        std::lock_guard verrou(etat.Verrou);
        precedent = etat.Precedent;
      }
      (precedent ? precedent : &EchecStandard)(message, fichier, ligne, adresse);
      return;
    }
    case TypeOptionAssert::cAssertAsmInt3:
      Arreter(message, fichier, ligne);
      return;
    case TypeOptionAssert::cAssertDialogue:
      break;
  }
  TAfficheurDialogueAssertion afficheur;
  {
    std::lock_guard verrou(etat.Verrou);
    if (etat.ToujoursIgnorees.contains(adresse)) return;
    afficheur = etat.Afficheur;
    ++etat.NiveauDialogue;
  }
  const TGardeSortie sortie([&etat] {
    std::lock_guard verrou(etat.Verrou);
    --etat.NiveauDialogue;
  });
  if (plateforme::DebogueurPresent())
    plateforme::EcrireJournalSysteme(
        plateforme::TNiveauJournalSysteme::Erreur,
        "Assertion non valide " + std::string(fichier ? fichier : "") + "(" + std::to_string(ligne) + ") :" + message);
  const TDialogueAssertion dialogue = ComposerDialogueAssertion(message, fichier, ligne);
  const int reponse = afficheur ? afficheur(dialogue) : DialogueParDefaut(dialogue);
  if (reponse == 2) {
    std::lock_guard verrou(etat.Verrou);
    etat.ToujoursIgnorees.insert(adresse);
  } else if (reponse == 1) {
    Arreter(message, fichier, ligne);
  }
}

std::string Rogner(const std::string& texte) {
  const auto debut = texte.find_first_not_of(" \t\r\n");
  if (debut == std::string::npos) return {};
  return texte.substr(debut, texte.find_last_not_of(" \t\r\n") - debut + 1);
}

}  // namespace

TGestionnaireAssertion GetGestionnaireAssertion() { return gGestionnaire.load(); }

void SetGestionnaireAssertion(TGestionnaireAssertion gestionnaire) {
  gGestionnaire.store(gestionnaire ? gestionnaire : &EchecStandard);
}

void EchecAssertion(const std::string& message, const char* fichier, int32_t ligne) {
  const auto adresse = reinterpret_cast<uintptr_t>(__builtin_return_address(0));
  gGestionnaire.load()(message, fichier, ligne, adresse);
}

void InstallerGestionAssertions() {
  TEtat& etat = Etat();
  std::lock_guard verrou(etat.Verrou);
  etat.ToujoursIgnorees.clear();
  if (!etat.Precedent) {
    etat.Precedent = gGestionnaire.load();
    gGestionnaire.store(&GestionnaireKorvo);
  }
}

void RetirerGestionAssertions() {
  TEtat& etat = Etat();
  std::lock_guard verrou(etat.Verrou);
  etat.ToujoursIgnorees.clear();
  if (gGestionnaire.load() == &GestionnaireKorvo && etat.Precedent) {
    gGestionnaire.store(etat.Precedent);
    etat.Precedent = nullptr;
  }
}

bool GestionAssertionsInstallee() { return gGestionnaire.load() == &GestionnaireKorvo; }

void SetAfficheurDialogueAssertion(TAfficheurDialogueAssertion afficheur) {
  TEtat& etat = Etat();
  std::lock_guard verrou(etat.Verrou);
  etat.Afficheur = std::move(afficheur);
}

TDialogueAssertion ComposerDialogueAssertion(const std::string& message, const char* fichier, int32_t ligne) {
  const std::string nomFichier = fichier ? fichier : "";
  const std::string place =
      std::filesystem::path(nomFichier).filename().string() + " (ligne " + std::to_string(ligne) + ")";
  TDialogueAssertion dialogue;
  std::string partie = message;
  if (Rogner(message).empty()) {
    dialogue.Titre = "Assertion non valide : " + place;
    partie = "(Aucun message)";
  } else if (message == "Echec de l'assertion") {
    dialogue.Titre = message;
  } else {
    dialogue.Titre = "Assertion non valide : " + message;
  }
  dialogue.Texte = place + "\n\n" + partie;
  dialogue.Confirmation = "Etes vous certains de vouloir désactiver cette assertion ?\n\n" + nomFichier +
                          "\nLigne : " + std::to_string(ligne);
  return dialogue;
}

}  // namespace korvo
