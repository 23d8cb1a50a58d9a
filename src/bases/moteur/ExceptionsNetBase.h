// The stored-base exceptions beyond those of the serialisation library (ExceptionsNet.h): reading failures,
// abandoned readings, unknown formats, locked files, and the helpers that gather errors under a context text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Librairies/LibrairiesKorvo/TypeVersion.h"
#include "serialisation/Erreur.h"
#include "serialisation/ExceptionsNet.h"

namespace korvo {

KORVO_EXCEPTION_SERIALISABLE(EExceptionLectureStream, EExceptionNet);
KORVO_EXCEPTION_SERIALISABLE(EExceptionFormatFichierInconnu, EExceptionNet);
KORVO_EXCEPTION_SERIALISABLE(EExceptionFichierManquant, EExceptionNet);
KORVO_EXCEPTION_SERIALISABLE(EExceptionLectureCommandesSurConversion, EExceptionNet);
KORVO_EXCEPTION_SERIALISABLE(EExceptionSerializationNetDonnee, EExceptionNet);
KORVO_EXCEPTION_SERIALISABLE(EExceptionDeserializationNetDonnee, EExceptionNet);
KORVO_EXCEPTION_SERIALISABLE(EExceptionVerrouillageFichier, EExceptionNet);
KORVO_EXCEPTION_SERIALISABLE(EExceptionAbandonPourRecuperationBackup, EExceptionNet);
KORVO_EXCEPTION_SERIALISABLE(EExceptionSerialisationArticle, EExceptionNet);

// How an abandoned reading is reported to the user.
enum class TypeCodeAbandonLecture : uint8_t { Afficher, ResterSilencieux };

// A reading stopped on purpose (a refused conversion, a user's No): it propagates unchanged through the readers.
class EExceptionAbandonLecture : public EExceptionNet {
  KORVO_SERIALISABLE_EXCEPTION(EExceptionAbandonLecture, EExceptionNet)
 public:
  EExceptionAbandonLecture() = default;
  EExceptionAbandonLecture(TRef<IResultat> resultat, TypeCodeAbandonLecture code)
      : EExceptionNet(std::move(resultat)), FCode(code) {}
  TypeCodeAbandonLecture Code() const { return FCode; }

 private:
  TypeCodeAbandonLecture FCode = TypeCodeAbandonLecture::Afficher;
};

// A base written by a later program: the version read, whether it may be opened read-only, the web site.
class EExceptionAbandonLectureVersionUlterieure : public EExceptionAbandonLecture {
  KORVO_SERIALISABLE_EXCEPTION(EExceptionAbandonLectureVersionUlterieure, EExceptionAbandonLecture)
 public:
  EExceptionAbandonLectureVersionUlterieure() = default;
  EExceptionAbandonLectureVersionUlterieure(TRef<IResultat> resultat, TypeVersion version, bool drapeau,
                                            std::string siteWeb)
      : EExceptionAbandonLecture(std::move(resultat), TypeCodeAbandonLecture::Afficher),
        FVersionLue(std::move(version)),
        FDrapeau(drapeau),
        FSiteWeb(std::move(siteWeb)) {}
  const TypeVersion& VersionLue() const { return FVersionLue; }
  bool Drapeau() const { return FDrapeau; }
  const std::string& SiteWeb() const { return FSiteWeb; }

 private:
  TypeVersion FVersionLue;
  bool FDrapeau = false;
  std::string FSiteWeb;
};

// Raises E with a new error of the text as its result.
template <class E>
[[noreturn]] void LeverErreurNet(std::string texte) {
  throw E(CreerErreur(std::move(texte)));
}

// Appends the error to the list, creating the list's head with the context text first when it is nil.
void AjouterErreurSous(TRef<IResultat>& liste, std::string_view contexte, IResultat* erreur);
void AjouterErreurSous(TRef<IResultat>& liste, std::string_view contexte, std::string texte);
// The result an exception carries, or a new error of its message.
[[nodiscard]] TRef<IResultat> ResultatDeLException(const std::exception& e);

void InitialiserExceptionsNetBase();

}  // namespace korvo
