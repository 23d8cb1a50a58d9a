// TCustomJournal: a named journal writing text entries into one file per period in a folder, its files capped in
// total size, listed and deleted through IAdministrationJournal. Journals are registered by name, process-wide.
// Main thread only.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "http/I_JournalHttp.h"
#include "serialisation/FormateurTexte.h"

namespace korvo {

class TCustomJournal : public TObjetInterfacable, public virtual IAdministrationJournal {
  KORVO_CLASSE(TCustomJournal, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IActivationJournal, IAdministrationJournal)
 public:
  // AChemin is the template path: its folder and extension say where the files go and how they end
  // ("/var/log/korvo/Console/.log"). ATailleMaxMo 0: no cap. Registers the journal under its name (replacing
  // another of the same name).
  TCustomJournal(std::string ANom, std::string AChemin, bool AActif, int32_t ATailleMaxMo, bool AAdministrable,
                 bool libererAZero = true);
  ~TCustomJournal() override;

  // The journal registered under that name, nullptr when none.
  static TCustomJournal* TrouverJournal(const std::string& ANom);

  bool GetActif() override { return FActif; }
  void SetActif(bool aActif) override;
  std::string GetNom() override { return FNom; }
  std::string GetTypeMIME() override = 0;
  std::vector<std::string> GetListeFichiers() override;
  std::string GetCheminFichier(const std::string& aNomCourt) override;
  // The file written now: here the template path itself; a journal per period gives the current period's file.
  std::string GetNomFichierCourant() override;
  void SupprimerFichier(const std::string& aNomCourt) override;
  void SetTailleMaxMo(int32_t aTaille) override { FTailleMaxMo = aTaille; }
  bool GetAdministrable() override { return FAdministrable; }

  // The writer of the current file: folder created, size cap applied before a new file, file opened (with
  // GetEnteteFichier at the top of a new one). Raises when the folder or the file cannot be made.
  TRef<IFormatter> GetFormateur();
  // Writes the text through GetFormateur.
  void Ecrire(std::string_view aTexte);
  // EcrireEntree when the journal is active.
  void Tracer(const std::string& aTexte);
  // Format, then Tracer; nothing on a nil journal.
  static void TracerFormat(TCustomJournal* aJournal, std::string_view aFormat, std::initializer_list<TArgFormat> aArgs);

  const std::string& Chemin() const { return FChemin; }
  int32_t TailleMaxMo() const { return FTailleMaxMo; }

 protected:
  // The text at the top of every new file; empty here.
  virtual std::string GetEnteteFichier();
  // Deletes the oldest files (sorted names first) while the files exceed the cap; true when one was deleted.
  // Errors stop the purge silently.
  virtual bool PurgerFichiers();
  virtual void EcrireEntree(const std::string& aTexte) = 0;

 private:
  std::unique_ptr<TCacheFormateurFichierTexte> FCacheFormateur;
  std::string FNom;
  std::string FChemin;
  bool FActif;
  int32_t FTailleMaxMo;
  bool FAdministrable;
};

}  // namespace korvo
