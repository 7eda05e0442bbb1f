#include "ui/startup_data.h"

#include "translation/translate.h"

namespace kolom {

StartupData readStartupData(const std::filesystem::path& folder) {
    const StartupDesign start = readStartupDesign(folder);
    const std::string name(kDataFileName);
    StartupData s;
    s.content = start.content;
    switch (start.source) {
        case StartupSource::File:
            break;
        case StartupSource::Missing:
            // A first start: the example, saved by its computation.
            s.note = tr("%1 tidak ada; dimulai dari contoh rancangan bawaan", {name});
            break;
        case StartupSource::Unreadable:
            s.compute = false;
            s.keepDataFile = true;
            s.message =
                tr("Berkas data tidak dapat dipakai (%1).\n\nJendela dimulai dengan contoh "
                   "rancangan bawaan dan tidak menghitung apa pun sampai %2 dapat dibaca "
                   "dan disimpan sebagai salinan .bak.",
                   {start.problem, name});
            break;
        case StartupSource::Refused:
            s.compute = false;
            s.keepDataFile = true;
            s.message =
                tr("%1 tidak dapat dibaca: %2.\n\nJendela dimulai dengan contoh rancangan "
                   "bawaan. Berkas itu disimpan sebagai salinan .bak sebelum pertama kali "
                   "diganti.",
                   {name, start.problem});
            break;
    }
    return s;
}

}  // namespace kolom
