#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"

#include <exception>
#include <string>

#include "Librairies/LibrairiesKorvo/I_JournalEvenements.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalEvenements.h"
#include "platform/JournalSysteme.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

void JournaliserEchec(std::string_view categorie, std::string_view action, std::string_view raison,
                      TGraviteEchec gravite) noexcept {
  const bool avertissement = gravite == TGraviteEchec::Avertissement;
  try {
    if (plateforme::EstThreadPrincipal())
      if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements()) {
        const TChaineRessource& priorite =
            avertissement ? I_JournalEvenements_RS_PrioriteWarning : I_JournalEvenements_RS_PrioriteErreur;
        journaux->EcrireEvenement(std::string(categorie), LireChaine(priorite), std::string(action),
                                  std::string(raison), 1);
        return;
      }
  } catch (const std::exception&) {
    // The event journals failed too: the system journal still gets the line.
  }
  try {
    std::string ligne(categorie);
    ligne.append(" : ").append(action).append(" : ").append(raison);
    plateforme::EcrireJournalSysteme(
        avertissement ? plateforme::TNiveauJournalSysteme::Avertissement : plateforme::TNiveauJournalSysteme::Erreur,
        ligne);
  } catch (const std::exception&) {
    // No memory left for the whole line: the reason alone.
    plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Erreur, raison);
  }
}

void JournaliserDebug(std::string_view action, std::string_view raison) noexcept {
  try {
    if (plateforme::EstThreadPrincipal())
      if (TRef<IJournauxEvenements> journaux = GetJournauxEvenements()) {
        journaux->EcrireEvenement(CategorieInterne, LireChaine(I_JournalEvenements_RS_PrioriteInfo),
                                  std::string(action), std::string(raison), NiveauJournalDebug);
        return;
      }
    std::string ligne(CategorieInterne);
    ligne.append(" : ").append(action).append(" : ").append(raison);
    plateforme::EcrireJournalSysteme(plateforme::TNiveauJournalSysteme::Debug, ligne);
  } catch (const std::exception&) {
    // No memory for a debug line: nothing is lost but the line itself.
  }
}

void IgnorerException(const std::exception& exception, std::string_view pourquoi) noexcept {
  JournaliserDebug(pourquoi, exception.what());
}

std::string_view MessageExceptionCourante() noexcept {
  try {
    if (std::exception_ptr courante = std::current_exception()) std::rethrow_exception(courante);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    // Neither ours nor the standard library's: nothing to read from it.
  }
  return "exception inconnue";
}

void JournaliserExceptionCourante(std::string_view categorie, std::string_view action, TGraviteEchec gravite) noexcept {
  JournaliserEchec(categorie, action, MessageExceptionCourante(), gravite);
}

}  // namespace korvo
