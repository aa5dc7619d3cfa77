#pragma once
// File modes that stop a test's own writes and reads, even when the suite runs as root.
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>
#include <vector>

// As root, file modes stop no write; while this lives they do (the capabilities that override
// them are off in the effective set, and back on afterwards).
class ModesApply {
  public:
    ModesApply() {
        if (::geteuid() != 0) return;
        if (::syscall(SYS_capget, &header, saved) != 0) return;
        __user_cap_data_struct now[2] = {saved[0], saved[1]};
        now[0].effective &=
            ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        active = ::syscall(SYS_capset, &header, now) == 0;
    }
    ~ModesApply() {
        if (active) ::syscall(SYS_capset, &header, saved);
    }
    ModesApply(const ModesApply&) = delete;
    ModesApply& operator=(const ModesApply&) = delete;

    // A program run so that file modes stop it as well: as root, they would come back with its
    // start, so they are taken out of what it may ever hold.
    static std::vector<std::string> Command(std::vector<std::string> argv) {
        if (::geteuid() != 0) return argv;
        argv.insert(argv.begin(),
                    {"setpriv", "--bounding-set=-dac_override,-dac_read_search,-fowner", "--"});
        return argv;
    }

  private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{};
    bool active = false;
};
